# The release date as the Debian changelog and the man page take it: weekdays, leap days and the turn of
# centuries. cmake -DSOURCE_DIR=... -P ReleaseDateTest.cmake
include(${SOURCE_DIR}/packaging/ReleaseDate.cmake)

set(cases
  "2027-01-03|Sun, 03 Jan 2027 00:00:00 +0000|1798934400"
  "2024-02-29|Thu, 29 Feb 2024 00:00:00 +0000|1709164800"
  "2000-03-01|Wed, 01 Mar 2000 00:00:00 +0000|951868800"
  "1999-12-31|Fri, 31 Dec 1999 00:00:00 +0000|946598400"
  "2100-03-01|Mon, 01 Mar 2100 00:00:00 +0000|4107542400"
  "2031-08-09|Sat, 09 Aug 2031 00:00:00 +0000|1944000000")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 date)
  list(GET parts 1 expected_rfc2822)
  list(GET parts 2 expected_epoch)
  tavoline_release_date(${date})
  if(NOT TAVOLINE_RELEASE_DATE_RFC2822 STREQUAL expected_rfc2822 OR NOT TAVOLINE_RELEASE_EPOCH EQUAL expected_epoch)
    message(SEND_ERROR "${date}: got \"${TAVOLINE_RELEASE_DATE_RFC2822}\" ${TAVOLINE_RELEASE_EPOCH}, "
      "expected \"${expected_rfc2822}\" ${expected_epoch}")
  endif()
endforeach()
