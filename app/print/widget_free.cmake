# A configure-time check that a library stays free of Qt Widgets: it walks the library's link
# closure (its own link libraries and, target by target, their interface link libraries) and
# stops the configuration when Qt6::Widgets or Qt6::PrintSupport (which brings Widgets along) is
# reached.  Static libraries make this the only reliable check: their archives record no
# dependencies that ldd or readelf could show.

function(_widget_free_closure target out_var)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending item)
    # $<LINK_ONLY:x> of a static library's private dependency is still linked by its users.
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(NOT TARGET "${item}" OR item IN_LIST seen)
      continue()
    endif()
    get_target_property(aliased "${item}" ALIASED_TARGET)
    if(aliased)
      list(APPEND pending ${aliased})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(interface "${item}" INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND pending ${interface})
    endif()
    get_target_property(imported "${item}" IMPORTED)
    if(NOT imported)
      get_target_property(own "${item}" LINK_LIBRARIES)
      if(own)
        list(APPEND pending ${own})
      endif()
    endif()
  endwhile()
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configuration when any of the named targets links Qt Widgets, directly or through
# another library.
function(require_widget_free)
  foreach(target IN LISTS ARGN)
    _widget_free_closure(${target} closure)
    foreach(widgets Qt6::Widgets Qt6::PrintSupport)
      if(widgets IN_LIST closure)
        message(FATAL_ERROR "${target} must not link Qt Widgets, yet its link closure holds ${widgets}")
      endif()
    endforeach()
  endforeach()
endfunction()
