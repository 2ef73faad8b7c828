/*
 * Checks that running the same SQL while an earlier query of it is still being read leaves that
 * query's place and values alone, and that the statement can be used again afterwards.
 */
#include <gtest/gtest.h>

#include "service/Database.h"

namespace tresk::service {
namespace {

TEST(DatabaseTest, AStatementStillReadFurtherUpIsNotTakenForTheSameSql) {
    Database database({});
    database.run("CREATE TABLE t (n INTEGER)");
    for (const int n : {1, 2, 3}) database.run("INSERT INTO t VALUES (?)", n);
    constexpr const char* kFrom = "SELECT n FROM t WHERE n >= ? ORDER BY n";

    auto outer = database.query(kFrom, 2);
    ASSERT_TRUE(outer.executeStep());
    // With one shared statement this would bind 1 in place of 2 and start again, and the outer
    // query would lose its row.
    EXPECT_EQ(database.number(kFrom, 1), 1);
    EXPECT_EQ(outer.getColumn(0).getInt(), 2);
    ASSERT_TRUE(outer.executeStep());
    EXPECT_EQ(outer.getColumn(0).getInt(), 3);
    EXPECT_EQ(database.number(kFrom, 3), 3) << "the cached one, reset";
}

}  // namespace
}  // namespace tresk::service
