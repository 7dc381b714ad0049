# Sourced by the scripts that drive the real program on a virtual X display.
# on_xvfb SIZE ARGS...: exits with 77, CTest's skip code, where xvfb-run or
# xdotool is missing; off a virtual display, runs the calling script again
# on a new one of SIZE (e.g. 1280x800), with --inside before ARGS. Inside,
# it returns and the caller drops the --inside.
on_xvfb() {
  local size=$1 tool
  shift
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  if [ "${1:-}" != --inside ]; then
    exec xvfb-run -a -s "-screen 0 ${size}x24" "$0" --inside "$@"
  fi
}
