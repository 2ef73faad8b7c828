#include <gtest/gtest.h>
#include <QApplication>

// Fontconfig keeps its tables until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Away from the desktop of whoever runs the tests, and from their keyring.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
