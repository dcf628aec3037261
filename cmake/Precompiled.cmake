# Precompiled headers: the Qt and standard headers that nearly every unit parses, compiled once.
# The layers, the programs, the benchmarks and the fuzz targets compile with the same flags and
# definitions, so they share one header made by the bottom layer; the tests (Qt Test's flags and
# definitions on top) share a second one made by the first test. The simulator sees Qt Core only:
# its few units gain less than a header of their own costs. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON
# builds without them.
set(QB7_PCH_HEADERS
    <array> <algorithm> <functional> <map> <memory> <optional> <stdexcept> <string> <utility>
    <vector>
    <QByteArray> <QChar> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QRegularExpression>
    <QString> <QStringList> <QTimer> <QVariant>
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QEvent> <QFrame> <QGroupBox>
    <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QMenuBar> <QMessageBox>
    <QProgressBar> <QPushButton> <QRadioButton> <QStatusBar> <QTabWidget> <QToolBar>
    <QToolButton> <QTreeWidget> <QWidget>)

# The layers below the editor see Qt Core only.
set(QB7_PCH_CORE_HEADERS
    <array> <algorithm> <functional> <map> <memory> <optional> <stdexcept> <string> <utility>
    <vector>
    <QByteArray> <QChar> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QRegularExpression>
    <QString> <QStringList> <QTimer> <QVariant>)

# The first target to ask for a header makes it; the others reuse it.
function(qb7_precompile_from kind target)
    # A program's moc compilation unit is empty (its moc output is included by its source), and
    # loading the header costs more than compiling nothing.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        get_target_property(binaryDir ${target} BINARY_DIR)
        set_source_files_properties(${binaryDir}/${target}_autogen/mocs_compilation.cpp
                                    TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
    get_property(owner GLOBAL PROPERTY QB7_PCH_OWNER_${kind})
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${target} PRIVATE ${ARGN})
        set_property(GLOBAL PROPERTY QB7_PCH_OWNER_${kind} ${target})
    endif()
endfunction()

# The header of the layers below the editor.
function(qb7_precompile_core target)
    qb7_precompile_from(core ${target} ${QB7_PCH_CORE_HEADERS})
endfunction()

# The upper layers', programs', benchmarks' and fuzz targets' shared header.
function(qb7_precompile target)
    qb7_precompile_from(programs ${target} ${QB7_PCH_HEADERS})
endfunction()

# The tests' shared header: the same with Qt Test.
function(qb7_precompile_test target)
    qb7_precompile_from(tests ${target} ${QB7_PCH_HEADERS} <QtTest>)
endfunction()

# ccache takes a unit built with a precompiled header only when told to compare the header by its
# contents rather than by its time stamps and definitions.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
