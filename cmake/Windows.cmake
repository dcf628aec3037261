# The Windows build (cross-built with MinGW-w64, see scripts/windows.sh): the window program as a
# GUI program with its icon, the tests that need no pseudo-terminal, and the files an installation
# holds, all in one flat folder (the programs, Qt's and MinGW's DLLs, the plugins beside them).

# A GUI program's entry point defines QT_NEEDS_QMAIN, which the shared precompiled header lacks.
set_target_properties(qb7-programmer PROPERTIES WIN32_EXECUTABLE ON DISABLE_PRECOMPILE_HEADERS ON)
# The port sets the system timer's resolution (timeBeginPeriod) for the pauses between frames.
target_link_libraries(qb7link PUBLIC winmm)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/qb7-programmer.rc.in
               ${CMAKE_BINARY_DIR}/generated/qb7-programmer.rc @ONLY)
target_sources(qb7-programmer PRIVATE ${CMAKE_BINARY_DIR}/generated/qb7-programmer.rc)

if(BUILD_TESTING)
    # The simulator runs on a pseudo-terminal, which Windows does not have: the suites that use it
    # stay on Linux, and Wine runs these, with test_windows for what only Windows has.
    set(QB7_WINDOWS_TESTS
        test_image test_frames test_editor test_help test_helpwindow test_rowgrid test_fields
        test_windows)
    foreach(name IN LISTS QB7_WINDOWS_TESTS)
        add_executable(${name} tests/${name}.cpp)
        target_link_libraries(${name} PRIVATE qb7app Qt6::Test)
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        qb7_precompile_test(${name})
        # Qt Test's plain output to standard output does not show under Wine; TAP does. Wine
        # hands a program QT_* variables only from WINEQT_* ones.
        add_test(NAME ${name} COMMAND ${name} -o -,tap)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT
                             "QT_QPA_PLATFORM=offscreen;WINEQT_QPA_PLATFORM=offscreen")
    endforeach()
endif()

# What runs beside the programs: Qt's DLLs, its platform plugins (windows for the window,
# offscreen for qb7 and the tests) and the Vista style, Qt's Polish texts, and the MinGW runtime.
get_target_property(qtCoreDll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qtBin ${qtCoreDll} DIRECTORY)
get_filename_component(qtPrefix ${qtBin} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
find_file(QB7_WINPTHREAD_DLL libwinpthread-1.dll
          PATHS /usr/x86_64-w64-mingw32/lib ${CMAKE_FIND_ROOT_PATH} PATH_SUFFIXES lib bin
          NO_DEFAULT_PATH REQUIRED)
find_file(QB7_QTBASE_PL qtbase_pl.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH REQUIRED
          NO_CMAKE_FIND_ROOT_PATH)
set(QB7_RUNTIME_DLLS
    ${qtBin}/Qt6Core.dll ${qtBin}/Qt6Gui.dll ${qtBin}/Qt6Widgets.dll ${qtBin}/Qt6PrintSupport.dll
    ${qtBin}/Qt6Sql.dll ${qtBin}/Qt6Network.dll
    ${libstdcxx} ${libgcc} ${QB7_WINPTHREAD_DLL})
set(QB7_PLATFORM_PLUGINS ${qtPrefix}/plugins/platforms/qwindows.dll
                         ${qtPrefix}/plugins/platforms/qoffscreen.dll)
set(QB7_STYLE_PLUGINS ${qtPrefix}/plugins/styles/qwindowsvistastyle.dll)
# The site register's embedded store.
set(QB7_SQL_PLUGINS ${qtPrefix}/plugins/sqldrivers/qsqlite.dll)
set(qtConf ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf)

# The same beside the programs in the build folder, so that they and the tests run there.
set(deployed)
foreach(file IN LISTS QB7_RUNTIME_DLLS qtConf)
    get_filename_component(name ${file} NAME)
    list(APPEND deployed ${CMAKE_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}
                       COMMAND ${CMAKE_COMMAND} -E copy ${file} ${CMAKE_BINARY_DIR}/${name}
                       DEPENDS ${file} VERBATIM)
endforeach()
# The printed report's font: Windows has no DejaVu Sans of its own.
set(dejavu /usr/share/fonts/truetype/dejavu)
set(QB7_REPORT_FONTS ${dejavu}/DejaVuSans.ttf ${dejavu}/DejaVuSans-Bold.ttf
                     /usr/share/doc/fonts-dejavu-core/copyright)
foreach(pair "platforms;QB7_PLATFORM_PLUGINS" "styles;QB7_STYLE_PLUGINS" "sqldrivers;QB7_SQL_PLUGINS"
        "translations;QB7_QTBASE_PL" "fonts;QB7_REPORT_FONTS")
    list(GET pair 0 folder)
    list(GET pair 1 variable)
    foreach(file IN LISTS ${variable})
        get_filename_component(name ${file} NAME)
        set(target ${CMAKE_BINARY_DIR}/${folder}/${name})
        list(APPEND deployed ${target})
        add_custom_command(OUTPUT ${target}
                           COMMAND ${CMAKE_COMMAND} -E copy ${file} ${target}
                           DEPENDS ${file} VERBATIM)
    endforeach()
endforeach()
if(BUILD_TESTING)
    list(APPEND deployed ${CMAKE_BINARY_DIR}/Qt6Test.dll)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/Qt6Test.dll
                       COMMAND ${CMAKE_COMMAND} -E copy ${qtBin}/Qt6Test.dll ${CMAKE_BINARY_DIR}
                       DEPENDS ${qtBin}/Qt6Test.dll VERBATIM)
endif()
add_custom_target(windows_runtime ALL DEPENDS ${deployed})

# An installation: one folder, as the installer and the portable zip lay it out.
install(TARGETS qb7-programmer qb7 RUNTIME DESTINATION . COMPONENT programs)
install(FILES ${QB7_RUNTIME_DLLS} ${qtConf} ${QB7_MANUAL} ${QB7_MANUAL_IMAGES}
              ${PROJECT_SOURCE_DIR}/packaging/windows/qb7-programmer.ico
        DESTINATION . COMPONENT programs)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION . RENAME copyright.txt
        COMPONENT programs)
install(FILES ${QB7_PLATFORM_PLUGINS} DESTINATION platforms COMPONENT programs)
install(FILES ${QB7_STYLE_PLUGINS} DESTINATION styles COMPONENT programs)
install(FILES ${QB7_SQL_PLUGINS} DESTINATION sqldrivers COMPONENT programs)
install(FILES ${QB7_QTBASE_PL} DESTINATION translations COMPONENT programs)
install(FILES ${QB7_REPORT_FONTS} DESTINATION fonts COMPONENT programs)
