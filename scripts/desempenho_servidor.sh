#!/usr/bin/env bash
# Measures the remittance of March through a Firebird server on the loopback,
# behind a relay that counts the turns of the talk (one round trip each on a
# real link), on the demo installations of scripts/desempenho.sh: the turns
# and queries of one remittance, its time without and with a delay per turn
# (default 1 ms, as on a good office network), their ratio and the bytes each
# way. Prints one table; each time is the best of a few repetitions.
#   bash scripts/desempenho_servidor.sh [escala ...]   (default: 1 30 100 300)
#   SIGFIS_ATRASO_MS=3 bash scripts/desempenho_servidor.sh   (another delay)
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
instalar_pacotes
compilar sigfis-demo sigfis-bench

escalas=("$@")
[ "${#escalas[@]}" -gt 0 ] || escalas=(1 30 100 300)
atraso="${SIGFIS_ATRASO_MS:-1}"
echo "| escala | idas e voltas por remessa | consultas | remessa pelo servidor | com $atraso ms por ida e volta | razão | enviados ao servidor | recebidos |"
echo "|---|---|---|---|---|---|---|---|"
for escala in "${escalas[@]}"; do
  destino="$(demo_da_escala "$escala")"
  echo "| $escala $("$BUILD/src/app/sigfis-bench" --instalacao "$destino" --mes 03 --entidade 1 --servidor \
    --atraso-ms "$atraso" --repeticoes 3 --resumo)"
done
