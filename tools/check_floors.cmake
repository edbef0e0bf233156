# Checks every include line of the source folders against the floors:
#   cmake -DROOT=<source tree> -P tools/check_floors.cmake
# Prints one line per include that reaches a floor its folder may not use, and
# fails if there is any.
#
# folder         may include, besides itself (of the project's own folders)
# base/          nothing
# media/         base/
# data/          base/
# ui/            base/ media/ resources/ (the ids its resource scripts share)
# tools/sample/  base/ media/ data/
# vox/           media/ (the player interface it implements)
# editor/ app/   base/ media/ data/ ui/ editor/ app/ resources/
cmake_minimum_required(VERSION 3.25)
set(PROJECT_FOLDERS base media data ui editor app tools tests vox resources)
set(ALLOWED_base base)
set(ALLOWED_media media base)
set(ALLOWED_data data base)
set(ALLOWED_ui ui base media resources)
set(ALLOWED_tools/sample tools/sample base media data)
set(ALLOWED_vox vox media)
set(ALLOWED_editor base media data ui editor app resources)
set(ALLOWED_app base media data ui editor app resources)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
set(faults "")
foreach(floor base media data ui tools/sample vox editor app)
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
      set(allowed FALSE)
      foreach(prefix ${ALLOWED_${floor}})
        string(FIND "${path}" "${prefix}/" at)
        if(at EQUAL 0)
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        string(APPEND faults "${file}: includes ${path}, but ${floor}/ may not use ${top}/\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message("${faults}")
  message(FATAL_ERROR "include lines cross the floors")
endif()
