#include "desktop/PreferencesFile.h"

#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace tresk {
namespace {

// Whole numbers and texts stand as they are; what JSON would blur is wrapped in an object.
QJsonValue to_json(const Preferences::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const float* number = std::get_if<float>(&value)) {
        return QJsonObject{{"float", QString::number(*number, 'g', 9)}};
    }
    const auto bytes = QByteArray::fromStdString(std::get<std::string>(value));
    const auto text = QString::fromUtf8(bytes.constData(), bytes.size());
    if (text.toUtf8() == bytes) return text;
    return QJsonObject{{"base64", QString::fromLatin1(bytes.toBase64())}};
}

std::optional<Preferences::Value> from_json(const QJsonValue& json) {
    if (json.isDouble()) return json.toInt();
    if (json.isString()) return json.toString().toStdString();
    if (json["float"].isString()) return json["float"].toString().toFloat();
    if (!json["base64"].isString()) return std::nullopt;
    return QByteArray::fromBase64(json["base64"].toString().toLatin1()).toStdString();
}

std::optional<Preferences::Values> read_values(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const auto document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    Preferences::Values values;
    for (const QString& key : object.keys()) {
        const auto value = from_json(object[key]);
        if (!value) return std::nullopt;
        values.emplace(key.toStdString(), *value);
    }
    return values;
}

// The new file of a save, until it replaces the old one.
constexpr auto kSaving = ".saving-";

// Beyond these, an older unreadable file is only clutter.
constexpr std::size_t kKeptUnreadable = 3;

}  // namespace

PreferencesFile::PreferencesFile(QString path, Report report)
    : path_(std::move(path)), report_(std::move(report)) {}

PreferencesFile::~PreferencesFile() {
    if (unsaved_) write(*unsaved_);
}

Preferences::Values PreferencesFile::load() {
    remove_unfinished_saves();
    if (!QFileInfo::exists(path_)) return {};
    if (auto values = read_values(path_)) return *std::move(values);
    unreadable_file_in_place_ = !set_aside();
    report_("Your saved settings could not be read, so Tresk starts afresh. The old file is kept.");
    return {};
}

void PreferencesFile::save(const Preferences::Values& values) {
    if (write(values)) return unsaved_.reset();
    // Once is enough for a disk that stays full.
    if (!unsaved_) report_("Your game and settings could not be saved to " + path_.toStdString());
    unsaved_ = values;
}

bool PreferencesFile::set_aside() const {
    const QFileInfo info(path_);
    const QString prefix = info.fileName() + ".unreadable-";
    const auto aside = [&](int number) { return path_ + ".unreadable-" + QString::number(number); };
    std::vector<int> numbers;
    for (const QString& name : info.dir().entryList({prefix + "*"}, QDir::Files | QDir::Hidden)) {
        bool whole = false;
        const int number = name.mid(prefix.size()).toInt(&whole);
        if (whole && number > 0) numbers.push_back(number);
    }
    std::ranges::sort(numbers, std::greater());
    if (!QDir().rename(path_, aside(numbers.empty() ? 1 : numbers.front() + 1))) return false;
    for (std::size_t i = kKeptUnreadable - 1; i < numbers.size(); ++i)
        QFile::remove(aside(numbers[i]));
    return true;
}

// A save killed halfway leaves its new file under a name that no person would choose, so that
// whatever else is in the folder stays.
void PreferencesFile::remove_unfinished_saves() const {
    const QFileInfo info(path_);
    const QRegularExpression unfinished(
        "^" + QRegularExpression::escape(info.fileName() + kSaving) + "[A-Za-z0-9]{6}$");
    for (const QString& name : info.dir().entryList(QDir::Files | QDir::Hidden)) {
        if (unfinished.match(name).hasMatch()) QFile::remove(info.dir().filePath(name));
    }
}

bool PreferencesFile::write(const Preferences::Values& values) {
    if (unreadable_file_in_place_ && !set_aside()) return false;
    unreadable_file_in_place_ = false;

    QJsonObject object;
    for (const auto& [key, value] : values) object[QString::fromStdString(key)] = to_json(value);
    const QByteArray bytes = QJsonDocument(object).toJson();

    QDir().mkpath(QFileInfo(path_).path());
    QTemporaryFile file(path_ + kSaving + "XXXXXX");
    if (!file.open()) return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        return false;
    }
    // Replaces the old file in one step; a failure leaves it, and the new one goes with `file`.
    if (std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path_)) != 0) {
        return false;
    }
    file.setAutoRemove(false);
    return true;
}

}  // namespace tresk
