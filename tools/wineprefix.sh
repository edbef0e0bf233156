# Sourced by tools/wine-run (the tests) and tools/run.sh: the environment the
# build's Windows programs run in, and the set-up of their throwaway prefix.

# wine_env PREFIX: Japanese locale (ANSI code page 932), no debug noise, no
# prompts to install Mono or Gecko.
wine_env() {
  export WINEPREFIX=$1
  export WINEDEBUG=-all
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}
}

# wine_prepare_prefix: creates $WINEPREFIX on first use and sets it up. Each
# step is done once; a prefix of an older set-up gets the steps it lacks.
wine_prepare_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    # Created here, not by the first program, which would otherwise start
    # only after Wine's "updating the configuration" window.
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
  fi
  if [ ! -f "$WINEPREFIX/.x11-unmanaged" ]; then
    # Under Xvfb there is no window manager: a managed window would get no
    # frame and no caption at all, and Wine waits up to two seconds whenever
    # one is hidden or destroyed. Unmanaged, Wine draws the frames itself.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
    wineserver -w || true
    touch "$WINEPREFIX/.x11-unmanaged"
  fi
  if [ ! -f "$WINEPREFIX/.font-substitutes" ]; then
    # The dialog fonts of a Japanese Windows. Without these Wine picks some
    # font of the Japanese character set itself; named, every dialog is laid
    # out at the one Japanese font installed (fonts-noto-cjk), which the
    # layout check measures its texts with.
    local face
    for face in "ＭＳ Ｐゴシック" "ＭＳ ゴシック" "MS UI Gothic" "MS Shell Dlg" "MS Shell Dlg 2"; do
      wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        /v "$face" /d "Noto Sans CJK JP" /f >/dev/null 2>&1 || true
    done
    wineserver -w || true
    touch "$WINEPREFIX/.font-substitutes"
  fi
  # Wine draws the caption buttons with the Marlett symbol font. Wine 8 as
  # Debian packages it does not find the fonts of its own font folder
  # (fonts-wine), so without a copy in the prefix the buttons show the
  # letters "0", "1" and "r" instead.
  local marlett=/usr/share/wine/fonts/marlett.ttf
  local fonts=$WINEPREFIX/drive_c/windows/Fonts
  if [ -f "$marlett" ] && [ -d "$fonts" ] && [ ! -f "$fonts/marlett.ttf" ]; then
    cp "$marlett" "$fonts/"
  fi
}
