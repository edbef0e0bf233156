# Checks every include line of the source folders against the floors:
#   cmake -DROOT=<source tree> -P tools/check_floors.cmake
# Prints one line per include that reaches a floor its folder may not use, and
# fails if there is any. An app/ header a lower floor may include is followed
# through the app/ headers it includes: whatever they include is in view of
# that floor as well, so each of their includes is held against the floor.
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
#                  to the application window) with app/gamewatch_win.h (the
#                  watch of the running game, which that window holds),
#                  app/gamefinder_win.h and app/appglobals_win.h (the Win32
#                  values of the application, the main window among them)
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
list(APPEND ALLOWED_editor/stage app/appwindow_win.h app/gamewatch_win.h app/gamefinder_win.h app/appglobals_win.h)
set(ALLOWED_app base media data ui editor app resources)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

# The project path a quoted include line names, or "" for a line that names
# no header of ours. The path is resolved as the compiler finds it, so that
# no ".." walks round a floor: against the including file's folder where that
# folder holds it (and always for a bare name or a path that starts with "."
# or "..": the planted trees name headers they do not hold), else against the
# project root. A path that leaves the tree or starts in no project folder is
# not ours. shown is the path as a fault line names it, with the written path
# beside it where they differ.
function(included_path line including out shown)
  string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" written "${line}")
  get_filename_component(folder "${including}" DIRECTORY)
  cmake_path(SET beside NORMALIZE "${folder}/${written}")
  cmake_path(SET rooted NORMALIZE "${written}")
  if(EXISTS "${ROOT}/${beside}" OR NOT written MATCHES "/" OR written MATCHES "^\\.")
    set(path "${beside}")
  else()
    set(path "${rooted}")
  endif()
  string(REGEX MATCH "^[^/]+" top "${path}")
  if(NOT top IN_LIST PROJECT_FOLDERS)
    set(path "")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
  if(written STREQUAL path OR NOT written MATCHES "/")
    set(${shown} "${path}" PARENT_SCOPE)
  else()
    set(${shown} "${path} (written ${written})" PARENT_SCOPE)
  endif()
endfunction()

# Whether floor may include path. An entry ending in .h allows that one
# header, any other a folder.
function(floor_allows floor path out)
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
  set(${out} ${allowed} PARENT_SCOPE)
endfunction()

# The fault line of a refused include: file, the chain of includes that
# reaches it, and the floor it reaches.
function(refusal file chain floor path out)
  string(REGEX MATCH "^[^/]+" used "${path}")
  if(used STREQUAL "editor")
    string(REGEX MATCH "^editor/[^/]+" used "${path}")
  endif()
  set(${out} "${file}: includes ${chain}, but ${floor}/ may not use ${used}/\n" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(floor base media data ui tools/sample vox ${EDITOR_FLOORS} app)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${floor}/*.h ${ROOT}/${floor}/*.cpp ${ROOT}/${floor}/*.c)
  list(SORT files)
  foreach(file ${files})
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      if(NOT line MATCHES "\"[^\"]*/")
        continue()   # a header beside the file
      endif()
      included_path("${line}" ${file} path shown)
      if(NOT path)
        continue()   # not one of ours
      endif()
      floor_allows(${floor} ${path} allowed)
      if(NOT allowed)
        refusal(${file} "${shown}" ${floor} ${path} fault)
        string(APPEND faults "${fault}")
        continue()
      endif()
      if(floor STREQUAL "app" OR NOT path MATCHES "^app/")
        continue()
      endif()
      # Through the allowed app/ header, and the allowed app/ headers it
      # reaches, to every include they hold.
      set(queue ${path})
      set(seen ${path})
      set(chain_${path} ${path})
      while(queue)
        list(POP_FRONT queue header)
        if(NOT EXISTS ${ROOT}/${header})
          continue()
        endif()
        file(STRINGS ${ROOT}/${header} inner_lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(inner_line ${inner_lines})
          included_path("${inner_line}" ${header} inner inner_shown)
          if(NOT inner)
            continue()
          endif()
          set(chain "${chain_${header}}, which includes ${inner_shown}")
          floor_allows(${floor} ${inner} allowed)
          if(NOT allowed)
            refusal(${file} "${chain}" ${floor} ${inner} fault)
            string(APPEND faults "${fault}")
          elseif(inner MATCHES "^app/" AND NOT inner IN_LIST seen)
            list(APPEND queue ${inner})
            list(APPEND seen ${inner})
            set(chain_${inner} "${chain}")
          endif()
        endforeach()
      endwhile()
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
