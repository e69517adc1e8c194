# tavoline_release_date(YYYY-MM-DD) sets, for the release of that day:
#   TAVOLINE_RELEASE_DATE_RFC2822  as the Debian changelog writes it, "Sun, 03 Jan 2027 00:00:00 +0000";
#   TAVOLINE_RELEASE_EPOCH         seconds since 1970 at its midnight (UTC), which dates the man page so
#                                  that the same release builds the same bytes;
#   TAVOLINE_COPYRIGHT_YEAR        its year.
function(tavoline_release_date date)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "the release date \"${date}\" is not YYYY-MM-DD")
  endif()
  set(year_text ${CMAKE_MATCH_1})
  set(day_text ${CMAKE_MATCH_3})
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  # Days since 1970-01-01 of a Gregorian date, counting the years from March so that a leap day ends one.
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")

  set(weekdays Thu Fri Sat Sun Mon Tue Wed) # 1970-01-01 was a Thursday
  math(EXPR weekday "${days} % 7")
  list(GET weekdays ${weekday} weekday_name)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)

  math(EXPR epoch "${days} * 86400")
  set(TAVOLINE_RELEASE_EPOCH ${epoch} PARENT_SCOPE)
  set(TAVOLINE_RELEASE_DATE_RFC2822 "${weekday_name}, ${day_text} ${month_name} ${year_text} 00:00:00 +0000" PARENT_SCOPE)
  set(TAVOLINE_COPYRIGHT_YEAR ${year_text} PARENT_SCOPE)
endfunction()
