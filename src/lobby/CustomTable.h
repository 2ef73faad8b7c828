#pragma once

#include "profile/RuleEditor.h"
#include "ui/Aspect.h"
#include "ui/Sounds.h"

namespace tresk {

// The house rules of a new game with friends. They are the same stored rules as offline.
class CustomTable final : public Behaviour {
  public:
    explicit CustomTable(Scene& scene);

    void Start() override;
    void Update() override;

  private:
    void load_settings();
    void Continue_Click();
    void main_menu();
    void Select_Table();
    void size_objects();

    Scene& scene_;
    Sounds sounds_;
    AspectWatch aspect_;
    Node& MainPanel;
    RuleEditor rules_;
};

}  // namespace tresk
