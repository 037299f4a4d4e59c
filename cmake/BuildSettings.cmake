# The values that a publisher chooses when building the game. Classes/BuildSettings.h declares them.

# Adds the cache variable BRACKENFOLD_<name> and the constant BuildSettings::<name>.
function(build_setting name default description)
    set(BRACKENFOLD_${name} "${default}" CACHE STRING "${description}")
    string(APPEND definitions "const std::string_view ${name} = R\"setting(${BRACKENFOLD_${name}})setting\";\n")
    set(definitions "${definitions}" PARENT_SCOPE)
endfunction()

build_setting(SAVE_SALT "w7#Fern+Shaft_q2Lx9!kd" "Salt of the digests that guard the saved state")
build_setting(SAVE_VERSION "101" "Three digits appended to the salt of the saved state")
build_setting(REQUEST_SALT "k3Fv9_Moss+Ledge#x2Q" "Salt of the request signatures: 20 characters, shared with the web service")
build_setting(AD_APP_ID "" "The ad network's application id: 32 lower-case hexadecimal digits")
build_setting(ANALYTICS_GAME_KEY "" "The analytics game key: 32 lower-case hexadecimal digits")
build_setting(ANALYTICS_SECRET_KEY "" "The analytics secret key: 40 lower-case hexadecimal digits")
build_setting(SHARE_LINK "https://brackenfold.example/play" "The short link sent with every post")
build_setting(APP_LINK "https://brackenfold.example/app" "The game's app link on the social network, sent with invitations")

configure_file(${PROJECT_SOURCE_DIR}/Classes/BuildSettings.cpp.in BuildSettings.cpp @ONLY)
