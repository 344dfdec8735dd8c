# Targets are made from folders, so that adding a file edits no list.

set(VELTRANE_COMMON_HEADERS
    <algorithm> <array> <chrono> <coroutine> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <tuple> <unordered_map> <utility> <variant> <vector>
    <QByteArray> <QDateTime> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QMetaEnum> <QObject> <QPointF>
    <QPointer> <QRectF> <QString> <QStringList> <QUrl> <QVariant>)

# Owns the precompiled header that most targets share.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/common_headers.cpp CONTENT "// Intentionally without code.\n")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/common_headers.cpp)
target_link_libraries(common_headers PRIVATE Qt6::Core)
target_precompile_headers(common_headers PRIVATE ${VELTRANE_COMMON_HEADERS})

# Adds every source below FOLDERS to a target. Headers that declare Q_OBJECT, Q_GADGET or Q_NAMESPACE go through moc.
function(veltrane_sources target)
    cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS" ${ARGN})
    set(files ${CMAKE_BINARY_DIR}/common_headers.cpp)
    foreach(folder ${ARG_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
        list(APPEND files ${found})
    endforeach()
    if(ARG_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    target_sources(${target} PRIVATE ${files})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

function(veltrane_common_headers target)
    target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

# Lets a target include only the named folders of src/, so that a low layer cannot reach a higher one.
function(veltrane_sees target)
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    foreach(folder ${ARGN})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PRIVATE ${root})
endfunction()

# A program made from one folder, if that folder has a main.cpp.
function(veltrane_program name folder)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${folder}/main.cpp)
        return()
    endif()
    add_executable(${name} ${CMAKE_SOURCE_DIR}/${folder}/main.cpp)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
