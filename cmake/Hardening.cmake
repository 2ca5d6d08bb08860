# The hardening Debian builds its packages with: position-independent
# executables, a stack protector, fortified C library calls and read-only
# relocations bound at start-up.
option(CROMOHM_HARDENING "Build with the usual hardening flags (PIE, stack protector, fortify, RELRO, BIND_NOW)" ON)

if(CROMOHM_HARDENING AND NOT MSVC)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-protector-strong)
    # Fortify needs an optimised build; without one the C library only warns.
    add_compile_definitions($<$<NOT:$<OR:$<CONFIG:Debug>,$<STREQUAL:$<CONFIG>,>>>:_FORTIFY_SOURCE=2>)
    if(NOT APPLE AND NOT WIN32)
        add_link_options(LINKER:-z,relro LINKER:-z,now)
    endif()
endif()
