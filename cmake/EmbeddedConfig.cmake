# Compiles the built-in configuration into the game. Each file in assets/config is an object holding some of the
# document's top-level members; they are joined here.

file(GLOB config_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/config/*.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${config_files})

set(document "")
set(separator "")
foreach(file IN LISTS config_files)
    file(READ ${file} text)
    string(JSON type ERROR_VARIABLE error TYPE "${text}")
    if(NOT type STREQUAL "OBJECT")
        message(FATAL_ERROR "${file} is not a JSON object: ${error}")
    endif()
    string(REGEX REPLACE "^[ \r\n]*{(.*)}[ \r\n]*$" "\\1" members "${text}")
    string(APPEND document "${separator}${members}")
    set(separator ",")
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/Classes/utils/config/EmbeddedConfig.cpp.in EmbeddedConfig.cpp @ONLY)
