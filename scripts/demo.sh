#!/usr/bin/env bash
# Installs what is needed, builds, creates the demonstration installation
# (kept between runs) and generates its SIGFIS remittance of March.
#   bash scripts/demo.sh [pasta-da-instalacao]
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
instalar_pacotes
compilar sigfis-demo sigfis-gerar

DESTINO="${1:-$RAIZ/demo}"
SAIDA="$DESTINO/REMESSA"
mkdir -p "$SAIDA"
"$BUILD/src/app/sigfis-demo" --destino "$DESTINO" --ano 2024

# Exit code 1 only says that the remittance logged errors: the demo data
# carries a few on purpose.
codigo=0
"$BUILD/src/app/sigfis-gerar" --instalacao "$DESTINO" --mes 03 --entidade 1 \
  --responsavel "Márcia Conceição Simões" --cpf "111.444.777-35" --inicio-mandato 01/01/2021 \
  --tipo-ato "1 - Lei" --saida "$SAIDA" || codigo=$?
if [ "$codigo" -gt 1 ]; then
  exit "$codigo"
fi
echo "Arquivos gerados em $SAIDA"
