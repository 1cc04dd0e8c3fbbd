#!/usr/bin/env bash
# Builds demo installations of growing scale and measures the remittance of
# March on each: (a) the whole run, (b) every query it executed, lookups
# included, through Qt, (c) the same queries through the Firebird client
# alone, and the peak memory of the queries (b) and of the run (a); last, a/b
# against the files' own queries alone. Prints one table; each figure is the
# best of a few repetitions.
#   bash scripts/desempenho.sh [escala ...]   (default: 1 30 100 300)
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
instalar_pacotes
compilar sigfis-demo sigfis-bench

escalas=("$@")
[ "${#escalas[@]}" -gt 0 ] || escalas=(1 30 100 300)
echo "| escala | (a) remessa | (b) consultas pelo Qt | (c) consultas sem Qt | a/b | a/c | memória (b) | memória (a) | (a) − (b) | a/b só das consultas dos arquivos |"
echo "|---|---|---|---|---|---|---|---|---|---|"
for escala in "${escalas[@]}"; do
  destino="$(demo_da_escala "$escala")"
  echo "| $escala $("$BUILD/src/app/sigfis-bench" --instalacao "$destino" --mes 03 --entidade 1 --resumo)"
done
