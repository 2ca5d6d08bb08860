# Our own targets build with every useful warning. Turning them into errors is
# for our own test command and CI: users, packagers and newer compilers must
# not see a new warning break their build.
option(CROMOHM_WARNINGS_AS_ERRORS "Treat warnings in the project's own code as errors" OFF)

# Third-party headers are included as system headers and stay out of it.
function(cromohm_strict_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive-)
        if(CROMOHM_WARNINGS_AS_ERRORS)
            target_compile_options(${target} PRIVATE /WX)
        endif()
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
        if(CROMOHM_WARNINGS_AS_ERRORS)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()
