#pragma once

namespace tresk {

// 10,200 connections from 127.0.0.1 that never finish a request, silent or dripping a header,
// while new clients on 127.0.0.2 ask the real tresk-service for a page. Prints what they got.
void measure_siege();

}  // namespace tresk
