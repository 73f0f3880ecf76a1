# A Debian package lists the libraries its programs load only when
# dpkg-shlibdeps (from dpkg-dev) finds them, and CPack needs `file` to tell
# the programs apart; without either it would make a package that installs but
# cannot start, so going on without them is refused.
cmake_policy(SET CMP0109 NEW)
find_program(ZENDRO_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(ZENDRO_FILE_UTILITY file)
if(NOT ZENDRO_DPKG_SHLIBDEPS OR NOT ZENDRO_FILE_UTILITY)
  message(FATAL_ERROR
          "A Debian package needs dpkg-shlibdeps and file to list the libraries it "
          "depends on; install them first: apt-get install dpkg-dev file "
          "(scripts/build.sh does)")
endif()
