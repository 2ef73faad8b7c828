/*
 * Gives each listed sound an effect that plays a WAV file from the app's resources. load() has to
 * fill the map first; before that, or without an audio output, play() does nothing.
 */
#include "desktop/Speaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <utility>

namespace tresk {
namespace {

constexpr std::pair<Sound, const char*> kSoundFiles[] = {
    {Sound::Button, "button"},
    {Sound::Tap, "tap"},
    {Sound::Shuffle, "shuffle"},
    {Sound::Deal1, "deal1"},
    {Sound::Deal2, "deal2"},
    {Sound::Deal3, "deal3"},
    {Sound::Deal4, "deal4"},
    {Sound::Discard1, "throw1"},
    {Sound::Discard2, "throw2"},
    {Sound::Discard3, "throw3"},
    {Sound::Discard4, "throw4"},
    {Sound::TakeTrick, "trick"},
    {Sound::YourTurn, "your-turn"},
    {Sound::Clock, "clock"},
    {Sound::Chat1, "chat1"},
    {Sound::Chat2, "chat2"},
    {Sound::Congratulations, "congratulations"},
    {Sound::Win, "win"},
    {Sound::Lose, "lose"},
};

}  // namespace

void Speaker::load() {
    if (QMediaDevices::defaultAudioOutput().isNull()) return;
    for (const auto& [sound, name] : kSoundFiles) {
        // Indexing builds the effect inside the map, since a QSoundEffect cannot be copied.
        // Discard1 becomes qrc:/sounds/throw1.wav.
        effects_[sound].setSource(QUrl(QString("qrc:/sounds/%1.wav").arg(name)));
    }
}

void Speaker::play(Sound sound) {
    // Looks up with find, as indexing would add an effect without a source.
    if (const auto effect = effects_.find(sound); effect != effects_.end()) effect->second.play();
}

}  // namespace tresk
