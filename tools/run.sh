#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
tools/build.sh build
if [ -x build/ui/datecalc ]; then
  exec build/ui/datecalc "$@"
fi
exec build/cli/datecalc-cli --list
