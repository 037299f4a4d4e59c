# The values that a publisher chooses when building the game. Classes/BuildSettings.h declares them.

# Adds the cache variable BRACKENFOLD_<name> and the constant BuildSettings::<name>.
function(build_setting name default description)
    set(BRACKENFOLD_${name} "${default}" CACHE STRING "${description}")
    string(APPEND definitions "const std::string_view ${name} = R\"setting(${BRACKENFOLD_${name}})setting\";\n")
    set(definitions "${definitions}" PARENT_SCOPE)
endfunction()

build_setting(SAVE_SALT "w7#Fern+Shaft_q2Lx9!kd" "Salt of the digests that guard the saved state")
build_setting(SAVE_VERSION "101" "Three digits appended to the salt of the saved state")

configure_file(${PROJECT_SOURCE_DIR}/Classes/BuildSettings.cpp.in BuildSettings.cpp @ONLY)
