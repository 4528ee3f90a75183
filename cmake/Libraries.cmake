# Every library is a Debian package, listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(meshoptimizer REQUIRED)

foreach(library sdl2 glesv2 egl bullet openal freetype2 fribidi fmt spdlog sqlite3 libsodium libenet cpp-httplib tinygltf stb imgui)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()
