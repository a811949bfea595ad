# Sourced by the screenshot scripts: a private X display under a window
# manager, so that pictures never show the user's own desktop.
# start_private_display FIRST SIZE: starts Xvfb on the first free display
# from FIRST at SIZE (WIDTHxHEIGHTxDEPTH) and openbox on it, and exports
# DISPLAY; xvfb_pid is the server's process, for the caller to end.
start_private_display() {
  local display=$1
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 "$2" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
}
