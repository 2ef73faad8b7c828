#pragma once

#include "screenshots/Camera.h"

namespace tresk {

// Each of these drives an app through one area's screens, and is listed in main.cpp.

void kit_shots(Camera& camera);
void menu_shots(Camera& camera);
void table_shots(Camera& camera);
void records_shots(Camera& camera);
void lobby_shots(Camera& camera);
void online_shots(Camera& camera);
void profile_shots(Camera& camera);
void meld_bench_shots(Camera& camera);

}  // namespace tresk
