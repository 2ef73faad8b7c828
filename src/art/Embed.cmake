# Writes OUTPUT, a C++ source that holds every SVG file below ASSETS.

file(GLOB_RECURSE files RELATIVE ${ASSETS} ${ASSETS}/*.svg)
set(rows "")
foreach(file ${files})
    file(READ ${ASSETS}/${file} svg)
    string(REGEX REPLACE "\\.svg$" "" path ${file})
    string(APPEND rows "    {\"${path}\", R\"svg(${svg})svg\"},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"art/Assets.h\"

namespace tresk {

constexpr Asset embedded[] = {
${rows}};

std::span<const Asset> assets() {
    return embedded;
}

}  // namespace tresk
")
