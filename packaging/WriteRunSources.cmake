# Writes the source that tells the game the digest of its run's sources (data/RunIdentity.h), and rewrites
# it only when the digest changed, so a build that changed no such source compiles nothing.
#   cmake -DSOURCE_DIR=... -DOUTPUT=.../RunSources.cpp -P WriteRunSources.cmake
# The run's sources are every header and source of the folders whose code decides how a run plays: the
# engine's core, actions, input, rendering and UI, the actors, the saved data, the HUD, the run and the
# app (its entry points route the input). Docs, tests, tools, the runners and the host bridge are not,
# so a change to them leaves every replay playable. The digest is the SHA-256 of each file's path under the
# source folder and its own SHA-256, in path order; its first sixteen digits are kept.
set(run_folders engine/actions engine/core engine/input engine/render engine/ui actors data hud run app)
set(listing "")
set(files "")
foreach(folder IN LISTS run_folders)
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND files ${found})
endforeach()
list(FILTER files EXCLUDE REGEX "^app/jni/")
list(SORT files)
foreach(file IN LISTS files)
  file(SHA256 ${SOURCE_DIR}/${file} file_digest)
  string(APPEND listing "${file} ${file_digest}\n")
endforeach()
string(SHA256 digest "${listing}")
string(SUBSTRING ${digest} 0 16 digest)
if(PRINT_ONLY)
  message("${digest}")
  return()
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[// Written at each build from the run's sources (packaging/WriteRunSources.cmake).
#include "data/RunIdentity.h"

const char* runSourcesDigest() { return "@digest@"; }
]] @ONLY)
