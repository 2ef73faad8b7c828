#pragma once

#include "profile/ProfileHeader.h"
#include "profile/RuleEditor.h"
#include "profile/TopMenu.h"
#include "ui/Aspect.h"
#include "ui/BGMGR.h"
#include "ui/Sounds.h"

namespace tresk {

// House rules, play settings and the look of the table. Every change is stored at once.
class options final : public Behaviour {
  public:
    explicit options(Scene& scene);

    void Start() override;
    void Update() override;

  private:
    void load_settings();
    void show_sound();
    void show_look();
    void SpeedChange(float value);
    void SwitchSound();
    void Show_Chooser(Node& chooser, int design);
    void Select_Design(std::string_view key, int ID);

    // optionsScene.cpp
    void add_play_settings();
    void add_look_buttons();
    Node& add_chooser(std::string name, std::string_view title);
    Node& add_picture_chooser(std::string name, std::string_view title, std::string_view key,
                              int count, Picture (*picture)(int));
    void add_face_chooser();
    void add_preview();
    void size_objects();

    Scene& scene_;
    Preferences& prefs_;
    Sounds sounds_;
    AspectWatch aspect_;
    Node& Backdrop;
    Node& OptionsCanvas;
    RuleEditor rules_;
    ProfileHeader header_;
    TopMenu* top_menu_ = nullptr;
    Node* SelectBackground = nullptr;
    Node* SelectBack = nullptr;
    Node* SelectFace = nullptr;
    Node* Background = nullptr;  // the preview table; it moves into the chooser that is open
    BGMGR* preview_look_ = nullptr;
};

}  // namespace tresk
