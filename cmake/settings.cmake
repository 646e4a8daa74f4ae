# The build settings: everything that ties the app to one service and one store listing.
# Change one with `cmake --preset release -DZORVIC_BASE_URL=https://example.com`. The defaults fit the local service.
# Each becomes a string macro of the same name in the generated "build_settings.h".

set(settings_header "#pragma once\n")
macro(zorvic_setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    string(APPEND settings_header "#define ${name} R\"setting(${${name}})setting\"\n")
endmacro()

zorvic_setting(ZORVIC_BASE_URL "http://127.0.0.1:8642" "Address of the service, without a closing slash")
zorvic_setting(ZORVIC_STATIC_PREFIX "" "Prefix of static content until the service names one; empty: the base address")
zorvic_setting(ZORVIC_OWN_HOSTS "zorvic.example" "Comma-separated hosts that, with their subdomains, may get the autologin key")
zorvic_setting(ZORVIC_APP_VERSION "1.0.0" "Version that the desktop and headless hosts report")
zorvic_setting(ZORVIC_APP_ID_GOOGLE "com.zorvic.english" "Application id of the Google store build")
zorvic_setting(ZORVIC_APP_ID_HUAWEI "com.zorvic.english.huawei" "Application id of the Huawei store build")
zorvic_setting(ZORVIC_JAVA_PACKAGE "com.zorvic.english" "Package of the Java classes that the library calls")
zorvic_setting(ZORVIC_ACTIVATION_PATH "/api2/user/activation" "Path of the activation check")
zorvic_setting(ZORVIC_TEACHER_APP_ID "com.zorvic.teacher" "Store application id of the companion teacher app")
zorvic_setting(ZORVIC_TEACHER_APP_NAME "Zorvic Teacher" "Name of the companion teacher app in analytics")
zorvic_setting(ZORVIC_PODCAST_DIALOGUE_HOST "Oliver" "First name of the host of the podcast dialogues")
zorvic_setting(ZORVIC_PODCAST_SONG_HOST "Анной" "Host of the podcast song series, in the Russian instrumental case")

# FOR DEVELOPMENT ONLY. These three are shared with the service; a real deployment sets its own.
zorvic_setting(ZORVIC_CREDENTIAL_KEY "development-only-credential-key!" "AES-256 key of credential fields: 32 characters")
zorvic_setting(ZORVIC_SOCIAL_SALT "development-only-salt-for-social-sign-in-never-use-in-production"
    "Salt of the social sign-in signature: 64 characters")
zorvic_setting(ZORVIC_REGISTRATION_WORD "devkey" "Word sent with every registration: six lower-case letters")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/build_settings.h CONTENT "@settings_header@" @ONLY)
add_library(zorvic_settings INTERFACE)
target_include_directories(zorvic_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
