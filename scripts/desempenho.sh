#!/usr/bin/env bash
# Builds demo installations of growing scale and measures the remittance of
# March on each: time of the whole run against its bare queries, and memory.
#   bash scripts/desempenho.sh [escala ...]   (default: 1 30 100 300)
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
instalar_pacotes
compilar

escalas=("$@")
[ "${#escalas[@]}" -gt 0 ] || escalas=(1 30 100 300)
for escala in "${escalas[@]}"; do
  destino="${TMPDIR:-/tmp}/sigfis-escala-$escala"
  "$BUILD/src/app/sigfis-demo" --destino "$destino" --escala "$escala" 2>/dev/null
  echo "== escala $escala"
  "$BUILD/src/app/sigfis-bench" --instalacao "$destino" --mes 03 --entidade 1
done
