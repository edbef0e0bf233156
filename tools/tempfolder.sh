# Sourced by the scripts that make temporary files and folders: where the
# temporary folder takes none, the script stops at once with one line, rather
# than writing somewhere else or failing later with a message that names
# neither the folder nor the way out.

# no_temp_folder SCRIPT: the one line, and the stop.
#   work=$(mktemp -d 2>/dev/null) || no_temp_folder wine-run
no_temp_folder() {
  # mktemp's own choice: an empty TMPDIR counts as unset.
  local folder=${TMPDIR:-/tmp} why
  if [ ! -e "$folder" ]; then
    why="it does not exist"
  elif [ ! -d "$folder" ]; then
    why="it is not a folder"
  else
    why="it takes no file"
  fi
  echo "$1: no temporary file can be made in $folder ($why): point TMPDIR at a folder that takes files" >&2
  exit 1
}

# need_temp_folder SCRIPT: stops SCRIPT as above unless a file can be made in
# the temporary folder, for a script whose programs make theirs later.
need_temp_folder() {
  local probe
  probe=$(mktemp 2>/dev/null) || no_temp_folder "$1"
  rm -f "$probe"
}
