# Writes the source that tells the game its version and build identity (app/GameVersion.h), and rewrites it
# only when either changed, so a build that changed nothing compiles nothing.
#   cmake -DVERSION=0.1.0 -DSOURCE_DIR=... -DGIT=/usr/bin/git -DOUTPUT=.../BuildIdentity.cpp -P WriteBuildIdentity.cmake
# The identity is the version and, built from a git checkout, the revision, marked when the checkout had
# changes: "0.1.0+52a4f09c1d2e", "0.1.0+52a4f09c1d2e.modified"; the version alone elsewhere.
set(identity ${VERSION})
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
    OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed)
    set(identity "${VERSION}+${revision}")
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} status --porcelain
      OUTPUT_VARIABLE changes ERROR_QUIET RESULT_VARIABLE failed)
    if(NOT failed AND NOT changes STREQUAL "")
      string(APPEND identity ".modified")
    endif()
  endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[// Written at each build from the version and the checkout's revision (packaging/WriteBuildIdentity.cmake).
#include "app/GameVersion.h"

const char* gameVersion() { return "@VERSION@"; }

const char* buildIdentity() { return "@identity@"; }
]] @ONLY)
