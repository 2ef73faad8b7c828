#pragma once

#include "ui/Aspect.h"
#include "ui/Kit.h"

namespace tresk {

// The panel that lists what each meld scores. Hidden at first.
class Scoring final : public Behaviour {
  public:
    explicit Scoring(Scene& scene);

    void Update() override;

    Node& popup() { return popup_; }

  private:
    void size_objects();

    AspectWatch aspect_;
    Node& popup_;
    std::vector<Node*> MeldScores;
};

}  // namespace tresk
