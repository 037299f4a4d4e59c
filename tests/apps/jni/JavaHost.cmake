# The test starts a Java virtual machine in its own process, where the activity class loads the game's library.

include(UseJava)
add_jar(test_activity SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameActivity.java)
get_target_property(activity_jar test_activity JAR_FILE)

pkg_check_modules(SDL2 REQUIRED sdl2)
add_dependencies(test_apps_jni test_activity brackenfold_jni)
target_link_libraries(test_apps_jni PRIVATE jni_bridge JNI::JVM ${SDL2_LINK_LIBRARIES})
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/JavaHostTest.cpp PROPERTIES COMPILE_DEFINITIONS
    "ACTIVITY_JAR=\"${activity_jar}\";BUILD_FOLDER=\"${PROJECT_BINARY_DIR}\"")

# A static that the exit destroys may still be in use on the game's thread (docs/architecture.md): the library
# registers no destructor at all.
add_test(NAME JavaHost.no_static_destructors
    COMMAND sh -c "if nm -D --undefined-only \"$1\" | grep -qw __cxa_atexit; then echo \"$1 destroys statics at exit\"; exit 1; fi" sh $<TARGET_FILE:brackenfold_jni>)
