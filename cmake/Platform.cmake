# Units of one platform only. A layer's win/ folder holds units built on Windows alone; there they
# stand in for the units listed here, which are built everywhere else.
set(QB7_REPLACED_ON_WINDOWS
    src/base/CodePage.cpp  # Qt's Windows-1250 codec: not in a Qt without ICU
    src/link/TComPort.cpp      # Qt Serial Port: not built for Windows here
    src/link/PortDiagnosis.cpp) # device nodes and lock files of a Unix system

# Keeps in the list of a layer's sources those of this platform.
function(qb7_platform_sources var)
    set(kept ${${var}})
    if(WIN32)
        foreach(unit IN LISTS QB7_REPLACED_ON_WINDOWS)
            list(REMOVE_ITEM kept ${PROJECT_SOURCE_DIR}/${unit})
        endforeach()
    else()
        list(FILTER kept EXCLUDE REGEX "/src/[a-z]+/win/")
    endif()
    set(${var} ${kept} PARENT_SCOPE)
endfunction()
