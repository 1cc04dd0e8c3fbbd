#!/usr/bin/env bash
# Installs what is needed, builds, creates the demo installation and runs the
# remittance of March of its exercise year on it.
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
instalar_pacotes
compilar

DEMO="${SIGFIS_DEMO:-$RAIZ/demo}"
"$BUILD/src/demo/sigfis-demo" --destino "$DEMO"
set +e
"$BUILD/src/generation/sigfis-gerar" --instalacao "$DEMO" --mes 03 --entidade 1 \
  --responsavel "Maria da Conceição Souza" --cpf 11144477735 --inicio-mandato 01/01/2021 \
  --tipo-ato "1 - Lei" --saida "$DEMO/remessa"
status=$?
set -e
echo "Arquivos gravados em $DEMO/remessa; log de erros em $DEMO/LOG_ERROS.XML"
# 1 means files written with logged errors, which the demo data has on purpose.
[ "$status" -le 1 ]
