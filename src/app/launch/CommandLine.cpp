/*
 * Reads the options with Qt's parser, then makes two checks that the parser leaves open: a stray
 * word and an empty profile. Each failure goes through one function that throws, so a CommandLine
 * that is returned has passed them all.
 */
#include "app/launch/CommandLine.h"

#include <QCommandLineParser>
#include <stdexcept>

namespace tresk {
namespace {

[[noreturn]] void reject(const QString& reason) {
    throw std::runtime_error(reason.toStdString() + " Try 'tresk --help'.");
}

}  // namespace

CommandLine parse_command_line(const QStringList& arguments) {
    const QCommandLineOption profile("profile", {}, "DIR");
    const QCommandLineOption verbose("verbose");
    const QCommandLineOption meld_bench("meld-bench");
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version("version");

    QCommandLineParser parser;
    parser.addOptions({profile, verbose, meld_bench, help, version});
    if (!parser.parse(arguments)) reject(parser.errorText());
    if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty()) {
        reject("Unexpected argument '" + rest.first() + "'.");
    }
    // '--profile=' parses well with an empty value. As an empty profile stands for the user's own,
    // it would quietly open a folder that was not asked for.
    if (parser.isSet(profile) && parser.value(profile).isEmpty()) {
        reject("Missing value after '--profile'.");
    }
    return {.profile = parser.value(profile),
            .verbose = parser.isSet(verbose),
            .meld_bench = parser.isSet(meld_bench),
            .help = parser.isSet(help),
            .version = parser.isSet(version)};
}

}  // namespace tresk
