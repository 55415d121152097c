#!/usr/bin/env bash
# Set up, build and start the program on the sample motor catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd data
exec ../build/selvantra "$@"
