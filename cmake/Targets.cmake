# One precompiled header serves every target, so all of them see the same definitions.
add_library(ct_precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
target_precompile_headers(ct_precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem> <functional> <limits> <map> <memory>
    <numeric> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <glm/gtc/matrix_transform.hpp>)

# Gives `target` every source file under the folders that follow.
function(ct_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM ct_precompiled)
endfunction()

# The sub-folders of `folder` that hold sources, by name.
function(ct_source_folders result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp)
    list(FILTER sources INCLUDE REGEX /)
    list(TRANSFORM sources REPLACE /.* "")
    list(REMOVE_DUPLICATES sources)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# For code that spends little time running: light optimisation builds it in half the time.
function(ct_build_quickly target)
    target_compile_options(${target} PRIVATE -O1)
endfunction()
