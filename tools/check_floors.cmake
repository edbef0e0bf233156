# Checks every include line of the source folders against the floors:
#   cmake -DROOT=<source tree> -P tools/check_floors.cmake
# Prints one line per include that reaches a floor its folder may not use, and
# fails if there is any.
#
# folder           may include, besides itself (of the project's own folders)
# base/            nothing
# media/           base/
# data/            base/
# ui/              base/ media/ resources/ (the ids its resource scripts share)
# tools/sample/    base/ media/ data/
# vox/             media/ (the player interface it implements)
# The program's editors, one floor above the other; each may include the
# floors below it in this list, base/ media/ data/ ui/ resources/ and the
# global objects of app/ (APP_GLOBALS below):
# editor/shared/   what every editor uses: tile drawing, the graphic picker,
#                  the combo sound player, save-failure messages, variable
#                  rename, the status condition rules, the entry edit
#                  context, the editing states of the stage and the world
#                  map, the cursor stack, the editor host
# editor/flows/    flow command editors
# editor/entries/  palette entry editors (their flow pages run the command editors)
# editor/project/  database, world map, project options and system settings
#                  editors (the project options open the default entries)
# editor/stage/    the main window and its palettes, which open all the
#                  others; besides, app/appwindow_win.h (test play reports
#                  to the application window), app/gamefinder_win.h and
#                  app/appglobals_win.h (the Win32 values of the
#                  application, the main window among them)
# app/             everything
# So no file of a lower editor floor includes editor/stage/mainwnd_win.h: they
# tell the stage editor what changed through editor/shared/editorhost.h.
# Every file of editor/ lies in one of these folders.
cmake_minimum_required(VERSION 3.25)
set(PROJECT_FOLDERS base media data ui editor app tools tests vox resources)
# The global objects every editor works on and their types: app/appobjects_win.h
# declares them (with the tile-sheet table of app/projectload.h), and the
# program's stage.
set(APP_GLOBALS app/appobjects_win.h app/programstage.h app/projectload.h)
set(BELOW_EDITOR base media data ui resources ${APP_GLOBALS})
set(EDITOR_FLOORS editor/shared editor/flows editor/entries editor/project editor/stage)

set(ALLOWED_base base)
set(ALLOWED_media media base)
set(ALLOWED_data data base)
set(ALLOWED_ui ui base media resources)
set(ALLOWED_tools/sample tools/sample base media data)
set(ALLOWED_vox vox media)
set(below ${BELOW_EDITOR})
foreach(floor ${EDITOR_FLOORS})
  list(APPEND below ${floor})
  set(ALLOWED_${floor} ${below})
endforeach()
list(APPEND ALLOWED_editor/stage app/appwindow_win.h app/gamefinder_win.h app/appglobals_win.h)
set(ALLOWED_app base media data ui editor app resources)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
set(faults "")
foreach(floor base media data ui tools/sample vox ${EDITOR_FLOORS} app)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${floor}/*.h ${ROOT}/${floor}/*.cpp ${ROOT}/${floor}/*.c)
  list(SORT files)
  foreach(file ${files})
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" path "${line}")
      string(REGEX MATCH "^[^/]+" top "${path}")
      if(NOT path MATCHES "/" OR NOT top IN_LIST PROJECT_FOLDERS)
        continue()   # a header beside the file, or not one of ours
      endif()
      # An entry ending in .h allows that one header, any other a folder.
      set(allowed FALSE)
      foreach(entry ${ALLOWED_${floor}})
        if(entry MATCHES "\\.h$")
          if(path STREQUAL entry)
            set(allowed TRUE)
          endif()
        else()
          string(FIND "${path}" "${entry}/" at)
          if(at EQUAL 0)
            set(allowed TRUE)
          endif()
        endif()
      endforeach()
      if(NOT allowed)
        set(used ${top})
        if(top STREQUAL "editor")
          string(REGEX MATCH "^editor/[^/]+" used "${path}")
        endif()
        string(APPEND faults "${file}: includes ${path}, but ${floor}/ may not use ${used}/\n")
      endif()
    endforeach()
  endforeach()
endforeach()
# A file of editor/ outside the floor folders would escape the order above.
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/editor/*.h ${ROOT}/editor/*.cpp ${ROOT}/editor/*.c)
list(SORT files)
foreach(file ${files})
  string(REGEX MATCH "^editor/[^/]+/" folder "${file}")
  string(REGEX REPLACE "/$" "" folder "${folder}")
  if(NOT folder OR NOT folder IN_LIST EDITOR_FLOORS)
    string(APPEND faults "${file}: lies on no floor of editor/\n")
  endif()
endforeach()
if(faults)
  message("${faults}")
  message(FATAL_ERROR "include lines cross the floors")
endif()
