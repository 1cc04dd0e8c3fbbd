# Most of the build's links are test programs over the same static
# libraries: gold, which binutils already brings, links each about three
# times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold sigfis_links_with_gold)
if(sigfis_links_with_gold)
  add_link_options(-fuse-ld=gold)
endif()
