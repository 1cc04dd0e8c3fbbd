#!/usr/bin/env bash
# Installs what is needed, builds and runs the whole test suite.
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
instalar_pacotes
compilar
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
