# The linker: lld when it is installed. Every test file is a program of its own,
# so one changed source under src/ relinks a folder's dozen programs, and lld
# links each in a fraction of the default linker's time.
option(QUORVANE_LLD "Link with lld when it is installed" ON)
if(QUORVANE_LLD AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  find_program(QUORVANE_LLD_PROGRAM ld.lld)
  if(QUORVANE_LLD_PROGRAM)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
