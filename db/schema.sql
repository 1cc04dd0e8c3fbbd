/* Accounting database of one exercise year (Firebird 3, dialect 3, WIN1252).
   Run after CREATE DATABASE; the file is kept in plain ASCII.

   Conventions of this schema:
   - entity codes (EMPRESA), sheet numbers (FICHA), commitment keys (PKEMP)
     and creditor codes (CODIF) are integers; budget classification codes,
     account codes and document numbers are text, kept as typed;
   - money is NUMERIC(15,2), quantities NUMERIC(15,3);
   - no foreign keys: the accounting system keeps rows whose references were
     removed (a reversal without its commitment, an entry of a closed bank
     account), and the reports are written to cope with them. Indexes cover
     the joins and the period filters of the monthly reports;
   - a table holds only the columns that this program reads or writes, so a
     query that needs any other fails here as it would on a real database.
     What the stand-in procedures and views need besides is marked "stand-in's
     own": a real database has its own way of computing those results. */

/* ------------------------------------------------------------------ */
/* Installation and entities                                          */
/* ------------------------------------------------------------------ */

/* Installation record: one row with the client (municipality) and the
   exercise year, the signers printed on the old reports and a few flags. */
CREATE TABLE CADCLI (
  CGC VARCHAR(18) NOT NULL PRIMARY KEY,
  CLNT1 VARCHAR(35),
  CLNT2 VARCHAR(70),
  CLNT3 VARCHAR(30),
  CID VARCHAR(30),
  ENDERE VARCHAR(30),
  MEXER VARCHAR(4),
  CADAUT VARCHAR(1),
  EMPREQ VARCHAR(1),
  PRE VARCHAR(30),
  PREN VARCHAR(30),
  DFI VARCHAR(30),
  DFIN VARCHAR(30),
  TES VARCHAR(30),
  TESN VARCHAR(30),
  CON VARCHAR(30),
  CONN VARCHAR(30),
  ODE VARCHAR(30),
  ODEN VARCHAR(30),
  ALM VARCHAR(30),
  ALMN VARCHAR(30),
  SEC VARCHAR(30),
  SECN VARCHAR(30),
  PES VARCHAR(30),
  PESN VARCHAR(30),
  LAN VARCHAR(30),
  LANN VARCHAR(30),
  TIMB VARCHAR(1),
  VIEM SMALLINT,
  TIPIMP VARCHAR(2),
  TAFO SMALLINT,
  MFIO SMALLINT,
  MVM DOUBLE PRECISION,
  SEN VARCHAR(3),
  DTMOE TIMESTAMP,
  CORZER VARCHAR(1),
  NOVVEL SMALLINT,
  AUTORIZN VARCHAR(30),
  AUTORIZC VARCHAR(30),
  CONTABN VARCHAR(30),
  CONTABC VARCHAR(30),
  DEPEDU DOUBLE PRECISION,
  VALIDO VARCHAR(10),
  PRINTEMP VARCHAR(1),
  RECMAT VARCHAR(1),
  FORNEC VARCHAR(1),
  PROC VARCHAR(1),
  ALTANTER VARCHAR(1),
  EST VARCHAR(2),
  ESTADO VARCHAR(15),
  CHAVE VARCHAR(30),
  ALMOXARIFE VARCHAR(1),
  ORCAMENTO VARCHAR(10),
  EMPPADRAO VARCHAR(30),
  SUBPADRAO VARCHAR(30),
  SEN0 CHAR(1),
  ALMOLIC CHAR(1),
  ALMOEMP CHAR(1),
  SEN2 CHAR(1),
  RESTO CHAR(1),
  RODAPE VARCHAR(160),
  ULTEMPGERLICIT INTEGER,
  CPFPRE VARCHAR(25),
  CPFCON VARCHAR(25),
  BLOQUEIO DATE,
  RESERVA VARCHAR(1),
  CONTROLE_RESERVA VARCHAR(1),
  DOTACAO_RESERVA VARCHAR(1),
  ALMOLICBLOQ CHAR(1),
  ALMOFICEMP VARCHAR(1),
  ALMODESDOBRO VARCHAR(1),
  EMPRESA INTEGER,
  BAIXA VARCHAR(1),
  ESTOQUE_SETOR VARCHAR(1),
  ANULAREPNUM VARCHAR(1),
  /* 'S' when daily allowances are registered with the liquidation
     (TCMCE_DIARIA) instead of with the commitment (DESPESAD) */
  OBRIG_DIARIA_LIQ VARCHAR(1)
);

/* Accounting entities kept in this database (city hall, funds,
   autarchies). CODAUDESP is the court's code of the entity's management
   unit, typed in by the user. */
CREATE TABLE TABEMPRESA (
  EMPRESA INTEGER NOT NULL PRIMARY KEY,
  NOME VARCHAR(80),
  ENDERECO VARCHAR(60),
  FONE VARCHAR(15),
  FAX VARCHAR(15),
  BANCO VARCHAR(3),
  AGENCIA VARCHAR(6),
  CONTA VARCHAR(15),
  CONTATO VARCHAR(30),
  BAIRRO VARCHAR(60),
  TIPO INTEGER,
  MNOME VARCHAR(1),
  CODIF INTEGER,
  CODAUDESP INTEGER,
  CGC VARCHAR(18),
  NEMPG INTEGER,
  NEMP VARCHAR(1),
  PODER VARCHAR(2)
);

/* Coat of arms printed on the statements. */
CREATE TABLE LOGO (
  LOGO BLOB SUB_TYPE BINARY,
  MOSTRA VARCHAR(1)
);

/* ------------------------------------------------------------------ */
/* Budget structure                                                   */
/* ------------------------------------------------------------------ */

/* Organs, keyed by power and organ number; PODER||ORGAO is the organ code
   of the reports. */
CREATE TABLE TABORGAO (
  PODER VARCHAR(2) NOT NULL,
  ORGAO VARCHAR(3) NOT NULL,
  NOME VARCHAR(80),
  PRIMARY KEY (PODER, ORGAO)
);

/* Budget units; the first four characters of CODLO are the unit code. */
CREATE TABLE TABUNIDADE (
  CODLO VARCHAR(8) NOT NULL PRIMARY KEY,
  PODER VARCHAR(2),
  ORGAO VARCHAR(3),
  UNIDADE VARCHAR(3),
  NOME VARCHAR(80)
);

/* Programmes of the budget. */
CREATE TABLE TABPROGRAMA (
  PROGRAMA VARCHAR(4) NOT NULL PRIMARY KEY,
  NOME VARCHAR(120)
);

/* Projects and activities; the first digit of PROJATIV is the kind of
   action (odd project, even activity, 0 special operation). */
CREATE TABLE TABPROJATIV (
  PROJATIV VARCHAR(4) NOT NULL PRIMARY KEY,
  NOME VARCHAR(300)
);

/* Expenditure classifications ("3.3.90.39.00"). */
CREATE TABLE TABCATEC (
  CATEC VARCHAR(12) NOT NULL PRIMARY KEY,
  NOME VARCHAR(120)
);

/* Groups of funding sources ('02' and '05' are agreement transfers). */
CREATE TABLE FONGRUPO (
  FONGRUPO VARCHAR(2) NOT NULL PRIMARY KEY,
  FONGRUPODESC VARCHAR(100)
);

/* Funding sources; FONCODIGOTCE is the related court code (empty while
   not related). */
CREATE TABLE FONCODIGO (
  FONCODIGO VARCHAR(4) NOT NULL PRIMARY KEY,
  FONCODIGODESC VARCHAR(250) NOT NULL,
  TIPO VARCHAR(1) NOT NULL,
  FONCODIGOTCE VARCHAR(4)
);

/* Funding links (codes of application): groups and codes, three
   characters each. */
CREATE TABLE VINGRUPO (
  VINGRUPO VARCHAR(3) NOT NULL PRIMARY KEY,
  VINGRUPONOME VARCHAR(100)
);

CREATE TABLE VINCODIGO (
  VINGRUPO VARCHAR(3) NOT NULL,
  VINCODIGO VARCHAR(3) NOT NULL,
  VINCODIGONOME VARCHAR(100),
  PRIMARY KEY (VINGRUPO, VINCODIGO)
);

/* Multi-year plan (PPA): programmes and their actions with the values of
   the plan's four years; ANO is the plan's first year. */
CREATE TABLE PPAPROG (
  CODIGO INTEGER NOT NULL,
  ANO INTEGER NOT NULL,
  CODDISCRI VARCHAR(4),
  DISCRI VARCHAR(100),
  OBJET VARCHAR(1000),
  PRIMARY KEY (CODIGO, ANO)
);

CREATE TABLE PPAACOES (
  CODIGO INTEGER NOT NULL,
  ANO INTEGER NOT NULL,
  VALOR01 NUMERIC(15,2),
  VALOR02 NUMERIC(15,2),
  VALOR03 NUMERIC(15,2),
  VALOR04 NUMERIC(15,2)
);
CREATE INDEX PPAACOES_PROGRAMA ON PPAACOES (CODIGO, ANO);

/* ------------------------------------------------------------------ */
/* Expenditure budget                                                 */
/* ------------------------------------------------------------------ */

/* Expenditure lines of the budget law as approved. */
CREATE TABLE DESORC (
  EMPRESA INTEGER,
  PODER VARCHAR(2),
  CODLO VARCHAR(8),
  FUNCAO VARCHAR(2),
  SUBFUNCAO VARCHAR(3),
  PROGRAMA VARCHAR(4),
  PROJATIV VARCHAR(4),
  DOTAC NUMERIC(15,2)
);

/* Expenditure allocation sheets of the exercise. EXTRA 'N' budgetary,
   'S' extra-budgetary; RPROC 'S'/'N' marks the sheets of processed and
   unprocessed remaining payables; CREDITO 'OR', 'ES' or 'EX' is the kind of
   credit of a sheet opened during the year (DOTAC 0); DT_INSERIR decides the
   month in which the sheet is sent to the court (null: initial budget). */
CREATE TABLE DESDIS (
  FICHA INTEGER NOT NULL PRIMARY KEY,
  EMPRESA INTEGER,
  PODER VARCHAR(2),
  ORGAO VARCHAR(3),
  CODLO VARCHAR(8),
  FUNCAO VARCHAR(2),
  SUBFUNCAO VARCHAR(3),
  PROGRAMA VARCHAR(4),
  PROJATIV VARCHAR(4),
  ACAO VARCHAR(4),
  ELEMENTO VARCHAR(8),
  CATEC VARCHAR(12),
  FONGRUPO VARCHAR(2),
  FONCODIGO VARCHAR(4),
  VINGRUPO VARCHAR(3),
  VINCODIGO VARCHAR(3),
  BALCO VARCHAR(6),
  TIPO VARCHAR(2),
  CREDITO VARCHAR(2),
  RPROC VARCHAR(1),
  EXTRA VARCHAR(1) DEFAULT 'N',
  DOTAC NUMERIC(15,2) DEFAULT 0,
  DT_INSERIR DATE
);
CREATE INDEX DESDIS_EMPRESA ON DESDIS (EMPRESA);
CREATE INDEX DESDIS_DT_INSERIR ON DESDIS (DT_INSERIR);
CREATE INDEX DESDIS_VINCULO ON DESDIS (VINGRUPO, VINCODIGO);

/* Acts (decrees) that alter the budget. */
CREATE TABLE CADDECRETO (
  DECRETO VARCHAR(20) NOT NULL PRIMARY KEY,
  LEI VARCHAR(20),
  DTLAN DATE,
  DATAPUB DATE,
  HISTORICO VARCHAR(500)
);
CREATE INDEX CADDECRETO_DATAPUB ON CADDECRETO (DATAPUB);

/* Budget alterations of a sheet. IE: '1' annulment, '2' excess revenue,
   '3' and '5' surplus, '4' credit operation; VALOR is signed. */
CREATE TABLE DESALD (
  FICHA INTEGER NOT NULL,
  IE VARCHAR(1) NOT NULL,
  DECRETO VARCHAR(20),
  DTLAN DATE NOT NULL,
  VALOR NUMERIC(15,2) NOT NULL
);
CREATE INDEX DESALD_FICHA ON DESALD (FICHA);
CREATE INDEX DESALD_DTLAN ON DESALD (DTLAN);
CREATE INDEX DESALD_DECRETO ON DESALD (DECRETO);

/* ------------------------------------------------------------------ */
/* Revenue                                                            */
/* ------------------------------------------------------------------ */

/* Revenue classifications; those beginning with 9 are deductions. */
CREATE TABLE RECTAB (
  CODRE VARCHAR(13) NOT NULL PRIMARY KEY,
  NOMRE VARCHAR(60)
);

/* Revenue allocation sheets with their forecast (TOTOR). BALCO_TCE is the
   related court revenue code, EXP_TCE the export mark ('S'/'N'). */
CREATE TABLE RECDIS (
  FICHA INTEGER NOT NULL PRIMARY KEY,
  EMPRESA INTEGER,
  CODRE VARCHAR(13),
  BALCO VARCHAR(6),
  VINGRUPO VARCHAR(3),
  VINCODIGO VARCHAR(3),
  EXTRA VARCHAR(1) DEFAULT 'N',
  TOTOR NUMERIC(15,2) DEFAULT 0,
  BALCO_TCE VARCHAR(18),
  EXP_TCE VARCHAR(1)
);
CREATE INDEX RECDIS_EMPRESA ON RECDIS (EMPRESA);
CREATE INDEX RECDIS_CODRE ON RECDIS (CODRE);
CREATE INDEX RECDIS_VINCULO ON RECDIS (VINGRUPO, VINCODIGO);

/* Updates of a revenue sheet's forecast (signed). */
CREATE TABLE RECALP (
  FICHA INTEGER NOT NULL,
  DTLAN DATE NOT NULL,
  VALOR NUMERIC(15,2) NOT NULL
);
CREATE INDEX RECALP_FICHA ON RECALP (FICHA);
CREATE INDEX RECALP_DTLAN ON RECALP (DTLAN);

/* Revenue entries: collections of a revenue sheet; an entry with PKEMP is
   an amount retained from the payment of that commitment. CONTA is the
   financial account that received it. */
CREATE TABLE RECEIT (
  /* stand-in's own: the sheet collected, summed by RECEITA_NIVEL */
  FICHA INTEGER,
  PKEMP INTEGER,
  CONTA VARCHAR(12),
  DTLAN DATE NOT NULL,
  VAREC NUMERIC(15,2) NOT NULL
);
CREATE INDEX RECEIT_DTLAN ON RECEIT (DTLAN);
CREATE INDEX RECEIT_FICHA ON RECEIT (FICHA);
CREATE INDEX RECEIT_PKEMP ON RECEIT (PKEMP);

/* ------------------------------------------------------------------ */
/* Creditors, commitments, liquidations and payments                  */
/* ------------------------------------------------------------------ */

/* Creditors (suppliers, servants); INSMF is the CPF or CNPJ as typed. */
CREATE TABLE DESFOR (
  CODIF INTEGER NOT NULL PRIMARY KEY,
  NOME VARCHAR(100),
  INSMF VARCHAR(18)
);

/* Commitments and their reversals. A reversal has a negative VADEM and
   PKEMPA pointing at the commitment it reverses. TPEM: 'OR' ordinary,
   'GL' global, 'ES' estimate, 'AD' advance. SUBEM is the sub-commitment
   number of global and estimate commitments. */
CREATE TABLE DESPES (
  PKEMP INTEGER NOT NULL PRIMARY KEY,
  PKEMPA INTEGER,
  NEMPG INTEGER NOT NULL,
  FICHA INTEGER NOT NULL,
  CODIF INTEGER NOT NULL,
  DATAE DATE NOT NULL,
  VADEM NUMERIC(15,2) NOT NULL,
  DESCO NUMERIC(15,2) DEFAULT 0,
  PRODU VARCHAR(1000),
  TPEM VARCHAR(2),
  CATEC VARCHAR(12),
  SUBEM INTEGER,
  PROC VARCHAR(20),
  NUMLIC VARCHAR(40),
  CONTRATO VARCHAR(20),
  VINGRUPO VARCHAR(3),
  VINCODIGO VARCHAR(3),
  DTLIQ DATE,
  DTPAG DATE
);
CREATE INDEX DESPES_NEMPG ON DESPES (NEMPG);
CREATE INDEX DESPES_FICHA ON DESPES (FICHA);
CREATE INDEX DESPES_CODIF ON DESPES (CODIF);
CREATE INDEX DESPES_DATAE ON DESPES (DATAE);
CREATE INDEX DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX DESPES_NUMLIC ON DESPES (NUMLIC);
CREATE INDEX DESPES_CONTRATO ON DESPES (CONTRATO);
CREATE INDEX DESPES_VINCULO ON DESPES (VINGRUPO, VINCODIGO);

/* Rendering of accounts and travel details of a commitment: TIPO 'D' daily
   allowance, 'V' ticket; advances ('AD') keep their rendering date here. */
CREATE TABLE DESPESAD (
  PKEMP INTEGER NOT NULL,
  TIPO VARCHAR(1),
  DTPRESTACAO DATE,
  OBS VARCHAR(1000),
  MATRICULA VARCHAR(15),
  NOMESERV VARCHAR(100),
  MOTIVO VARCHAR(500),
  DATASAI DATE,
  DATACHE DATE,
  HORASAI VARCHAR(8),
  HORACHE VARCHAR(8),
  NUMBILH VARCHAR(20),
  CNPJEMI VARCHAR(18),
  NOMEEMI VARCHAR(100),
  DATABILH DATE,
  DESTINO VARCHAR(100),
  VALORBILH NUMERIC(15,2)
);
CREATE INDEX DESPESAD_PKEMP ON DESPESAD (PKEMP);
CREATE INDEX DESPESAD_DTPRESTACAO ON DESPESAD (DTPRESTACAO);
CREATE INDEX DESPESAD_DATABILH ON DESPESAD (DATABILH);

/* Liquidations: one per sub-commitment (parcel) NUMSUB of a commitment.
   Stand-in's own table: the program reads liquidations through VIEWLIQ;
   CALCULA_APAGAR reads them here. */
CREATE TABLE DESLIQ (
  PKEMP INTEGER NOT NULL,
  NUMSUB INTEGER NOT NULL,
  DTLIQ DATE NOT NULL,
  VALIQ NUMERIC(15,2) NOT NULL,
  PRIMARY KEY (PKEMP, NUMSUB)
);
CREATE INDEX DESLIQ_DTLIQ ON DESLIQ (DTLIQ);

/* Payments: one per liquidated parcel, with the payment order ORDPG. */
CREATE TABLE DESSUB (
  PKEMP INTEGER NOT NULL,
  NUMSUB INTEGER NOT NULL,
  DTPAG DATE NOT NULL,
  VAPAG NUMERIC(15,2) NOT NULL,
  /* stand-in's own: the payment order, grouped on by VIEWVAPAG_ORDPG */
  ORDPG INTEGER,
  PRIMARY KEY (PKEMP, NUMSUB)
);
CREATE INDEX DESSUB_DTPAG ON DESSUB (DTPAG);
CREATE INDEX DESSUB_ORDPG ON DESSUB (ORDPG);

/* How each payment was spread over the financial accounts that paid it. */
CREATE TABLE RATEIO_PAGAMENTO (
  PKEMP INTEGER NOT NULL,
  NEMPG INTEGER NOT NULL,
  NUMSUB INTEGER,
  ORDPG INTEGER,
  CONTA VARCHAR(12) NOT NULL,
  DTLAN DATE NOT NULL,
  VALOR NUMERIC(15,2) NOT NULL
);
CREATE INDEX RATEIO_PAGAMENTO_PKEMP ON RATEIO_PAGAMENTO (PKEMP);
CREATE INDEX RATEIO_PAGAMENTO_NEMPG ON RATEIO_PAGAMENTO (NEMPG);
CREATE INDEX RATEIO_PAGAMENTO_DTLAN ON RATEIO_PAGAMENTO (DTLAN);
CREATE INDEX RATEIO_PAGAMENTO_CONTA ON RATEIO_PAGAMENTO (CONTA);

/* Cheques and transfer documents issued for a payment order, stored in
   the order they were issued. */
CREATE TABLE CHEQORD (
  ORDPG INTEGER NOT NULL,
  CONTA VARCHAR(12) NOT NULL,
  CHEQN VARCHAR(6) NOT NULL,
  PRIMARY KEY (ORDPG, CONTA, CHEQN)
);

/* Invoices attached to a commitment; NOTA '000000000000' means none. */
CREATE TABLE NOTA (
  PKEMP INTEGER NOT NULL,
  NOTA VARCHAR(12) NOT NULL,
  SERIE VARCHAR(5),
  DTLAN DATE,
  VALOR NUMERIC(15,2)
);
CREATE INDEX NOTA_PKEMP ON NOTA (PKEMP);

/* Daily allowances registered with the liquidation of a parcel. */
CREATE TABLE TCMCE_DIARIA (
  PKEMP INTEGER NOT NULL,
  NUMSUB INTEGER NOT NULL,
  MATRICULA VARCHAR(15),
  NOME VARCHAR(100),
  MOTIVO VARCHAR(500),
  DT_SAIDA DATE,
  DT_CHEGADA DATE
);
CREATE INDEX TCMCE_DIARIA_PARCELA ON TCMCE_DIARIA (PKEMP, NUMSUB);

/* Liquidation entries as the reports read them. */
CREATE VIEW VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) AS
  SELECT L.PKEMP, L.NUMSUB, L.DTLIQ, L.VALIQ
  FROM DESLIQ L;

/* Payment entries with the commitment data the reports need. */
CREATE VIEW VIEWVAPAG (PKEMP, NUMSUB, NEMPG, FICHA, CODIF, TPEM, DTPAG, VAPAG) AS
  SELECT S.PKEMP, S.NUMSUB, D.NEMPG, D.FICHA, D.CODIF, D.TPEM, S.DTPAG, S.VAPAG
  FROM DESSUB S
  INNER JOIN DESPES D ON D.PKEMP = S.PKEMP;

/* ------------------------------------------------------------------ */
/* Ledger and financial accounts                                      */
/* ------------------------------------------------------------------ */

/* General chart of accounts; BALCO has six digits, "00" in digits 5 and 6
   marks a title account. CODIGO_TCE/SEQ_TCE relate it to the court's
   chart (null or empty while not related). */
CREATE TABLE CONPLA (
  BALCO VARCHAR(6) NOT NULL PRIMARY KEY,
  TITCO VARCHAR(50),
  D_C VARCHAR(1),
  CODIGO_TCE VARCHAR(20),
  SEQ_TCE VARCHAR(10)
);

/* Ledger accounts of each entity, with their own relation to the court's
   chart. */
CREATE TABLE CONPLA_KEBO (
  BALCO VARCHAR(6) NOT NULL,
  EMPRESA INTEGER,
  TITCO VARCHAR(50),
  D_C VARCHAR(1),
  CODIGO_TCE VARCHAR(20),
  SEQ_TCE VARCHAR(10),
  CONSTRAINT CONPLA_KEBO_CONTA UNIQUE (BALCO, EMPRESA)
);

/* Daily movement of the ledger accounts; IE is the kind of entry (1 and 2
   opening, 35 and 36 closing, others ordinary). */
CREATE TABLE CONDIA (
  BALCO VARCHAR(6) NOT NULL,
  EMPRESA INTEGER,
  DATAE DATE NOT NULL,
  IE SMALLINT,
  DEBIT NUMERIC(15,2) DEFAULT 0,
  CREDI NUMERIC(15,2) DEFAULT 0
);
CREATE INDEX CONDIA_CONTA ON CONDIA (BALCO, EMPRESA);
CREATE INDEX CONDIA_DATAE ON CONDIA (DATAE);

/* Financial (bank and cash) accounts, each tied to a ledger account. CONTA
   is the internal code, CONTAC the account number as the bank prints it. */
CREATE TABLE DESCON (
  CONTA VARCHAR(12) NOT NULL PRIMARY KEY,
  CONTAC VARCHAR(20),
  BANCO VARCHAR(3),
  AGENCIA VARCHAR(10),
  EMPRESA INTEGER,
  RECUR VARCHAR(60),
  BALCO VARCHAR(6),
  TIPO VARCHAR(2),
  FONCODIGO VARCHAR(4),
  VINGRUPO VARCHAR(3),
  VINCODIGO VARCHAR(3),
  DEBIT NUMERIC(15,2) DEFAULT 0,
  CREDI NUMERIC(15,2) DEFAULT 0,
  SALDO NUMERIC(15,2) DEFAULT 0
);
CREATE INDEX DESCON_BALCO ON DESCON (BALCO);
CREATE INDEX DESCON_EMPRESA ON DESCON (EMPRESA);
CREATE INDEX DESCON_VINCULO ON DESCON (VINGRUPO, VINCODIGO);

/* Cash and bank entries booked by the accounting: CREDI money in, DEBIT
   money out (cheques); DTCONCILIA is the date the entry was matched with
   the bank statement. */
CREATE TABLE ORDCAI (
  REG INTEGER NOT NULL PRIMARY KEY,
  CONTA VARCHAR(12) NOT NULL,
  DTLAN DATE NOT NULL,
  CHEQN VARCHAR(6),
  NOME VARCHAR(50),
  CREDI NUMERIC(15,2) DEFAULT 0,
  DEBIT NUMERIC(15,2) DEFAULT 0,
  CONCILIADO VARCHAR(1),
  DTCONCILIA DATE
);
CREATE INDEX ORDCAI_CONTA ON ORDCAI (CONTA, DTLAN);
CREATE INDEX ORDCAI_DTLAN ON ORDCAI (DTLAN);
CREATE INDEX ORDCAI_DTCONCILIA ON ORDCAI (DTCONCILIA);
CREATE INDEX ORDCAI_CHEQN ON ORDCAI (CHEQN);

/* Bank statement entries: DTCONCILIA the date the entry was matched with
   the statement, DTCONTABILIZADO the date it was booked (null while not
   booked). */
CREATE TABLE ORDCAIBANCO (
  NLANC INTEGER NOT NULL PRIMARY KEY,
  CONTA VARCHAR(12) NOT NULL,
  DTCONTABILIZADO DATE,
  CHEQN VARCHAR(6),
  NOME VARCHAR(50),
  CREDI NUMERIC(15,2) DEFAULT 0,
  DEBIT NUMERIC(15,2) DEFAULT 0,
  DTCONCILIA DATE
);
CREATE INDEX ORDCAIBANCO_CONTA ON ORDCAIBANCO (CONTA, DTCONCILIA);
CREATE INDEX ORDCAIBANCO_CHEQN ON ORDCAIBANCO (CHEQN);

/* ------------------------------------------------------------------ */
/* Procurement and contracts                                          */
/* ------------------------------------------------------------------ */

/* Tenders. MODLIC is the modality code ('CON4', 'TOM3', 'PP01'...),
   DISCR7 the judgement criterion as text. */
CREATE TABLE CADLIC (
  NUMLIC VARCHAR(40) NOT NULL PRIMARY KEY,
  MODLIC VARCHAR(4),
  DISCR7 VARCHAR(30),
  DISCR VARCHAR(1000),
  NUMPRO VARCHAR(20),
  DATAE DATE,
  VALOR NUMERIC(15,2),
  DTPUB DATE,
  NROPUBL VARCHAR(20),
  NOMPUBL VARCHAR(100),
  DTADJ DATE,
  DTHOM DATE
);
CREATE INDEX CADLIC_DTHOM ON CADLIC (DTHOM);
CREATE INDEX CADLIC_DTPUB ON CADLIC (DTPUB);

/* Item groups and subgroups of the stock room. Stand-in's own tables: the
   group names of the stock balance procedures. */
CREATE TABLE CADGRUPO (
  GRUPO VARCHAR(3) NOT NULL PRIMARY KEY,
  NOME VARCHAR(100)
);

CREATE TABLE CADSUBGRUPO (
  GRUPO VARCHAR(3) NOT NULL,
  SUBGRUPO VARCHAR(3) NOT NULL,
  NOME VARCHAR(100),
  PRIMARY KEY (GRUPO, SUBGRUPO)
);

/* Items bought and stocked. CADPRO is the item code 'GGG.SSS.III' (group,
   subgroup, item); BALCO the ledger account (331... permanent goods). */
CREATE TABLE CADEST (
  CADPRO VARCHAR(11) NOT NULL PRIMARY KEY,
  /* stand-in's own (GRUPO, SUBGRUPO, DISC2): group, subgroup and detailed
     description of the stock balance procedures */
  GRUPO VARCHAR(3),
  SUBGRUPO VARCHAR(3),
  DISC1 VARCHAR(100),
  DISC2 VARCHAR(500),
  UNID1 VARCHAR(6),
  BALCO VARCHAR(6)
);

/* Bid lines: one per tender, item and bidder. SUBEM 1 marks the winning
   line. */
CREATE TABLE CADPRO (
  NUMLIC VARCHAR(40) NOT NULL,
  ITEM INTEGER NOT NULL,
  CODIF INTEGER NOT NULL,
  CADPRO VARCHAR(11) NOT NULL,
  FICHA INTEGER,
  QUAN1 NUMERIC(15,2),
  VAUN1 NUMERIC(15,2),
  SUBEM SMALLINT,
  PRIMARY KEY (NUMLIC, ITEM, CODIF)
);
CREATE INDEX CADPRO_CADPRO ON CADPRO (CADPRO);
CREATE INDEX CADPRO_CODIF ON CADPRO (CODIF);

/* Tender participants; STATUS 'A' qualified. */
CREATE TABLE PROLIC (
  NUMLIC VARCHAR(40) NOT NULL,
  CODIF INTEGER NOT NULL,
  NOME VARCHAR(100),
  STATUS VARCHAR(1),
  PRIMARY KEY (NUMLIC, CODIF)
);

/* Contracts. TIPOCO is the contract type code, NUMOBRA the public work the
   contract belongs to. */
CREATE TABLE CONTRATOS (
  CODIGO VARCHAR(20) NOT NULL PRIMARY KEY,
  EMPRESA INTEGER,
  NPROLI VARCHAR(20),
  OBJETO VARCHAR(1000),
  CODIF INTEGER,
  DTASSI DATE,
  VIGENI DATE,
  VIGENF DATE,
  VEICPUB VARCHAR(100),
  DTPUBL DATE,
  VALCON NUMERIC(15,2),
  TIPOCO VARCHAR(1),
  FLEGAL VARCHAR(100),
  NUMOBRA VARCHAR(20)
);
CREATE INDEX CONTRATOS_VIGENI ON CONTRATOS (VIGENI);
CREATE INDEX CONTRATOS_NUMOBRA ON CONTRATOS (NUMOBRA);

/* Contract amendments. */
CREATE TABLE CONTRATOSADITAMENTO (
  CONTRATO VARCHAR(20) NOT NULL,
  TERMO VARCHAR(10) NOT NULL,
  DESCRICAO VARCHAR(1000),
  DTLAN DATE,
  DATAENCERRAMENTO DATE,
  VALOR NUMERIC(15,2),
  PRIMARY KEY (CONTRATO, TERMO)
);
CREATE INDEX CONTRATOSADITAMENTO_DTLAN ON CONTRATOSADITAMENTO (DTLAN);

/* Agreements; the funding link VINGRUPO/VINCODIGO ties an agreement to its
   commitments and revenue sheets. */
CREATE TABLE CADCONV (
  CONVENIO VARCHAR(20) NOT NULL PRIMARY KEY,
  NUMCONV VARCHAR(20),
  ESPECIF VARCHAR(1000),
  DATA DATE,
  DTVENC DATE,
  LEGISLACAONUM VARCHAR(30),
  VALOR NUMERIC(15,2),
  DTPUB DATE,
  CODIF INTEGER,
  NOME VARCHAR(100),
  FONCODIGO VARCHAR(4),
  VINGRUPO VARCHAR(3),
  VINCODIGO VARCHAR(3)
);
CREATE INDEX CADCONV_DATA ON CADCONV (DATA);
CREATE INDEX CADCONV_VINCULO ON CADCONV (VINGRUPO, VINCODIGO);

/* Agreement amendments. */
CREATE TABLE CADCONVADITAMENTO (
  CONVENIO VARCHAR(20) NOT NULL,
  TERMO VARCHAR(10) NOT NULL,
  DESCRICAO VARCHAR(1000),
  DTLAN DATE,
  DATAENCERRAMENTO DATE,
  VALOR NUMERIC(15,2),
  PRIMARY KEY (CONVENIO, TERMO)
);
CREATE INDEX CADCONVADITAMENTO_DTLAN ON CADCONVADITAMENTO (DTLAN);

/* ------------------------------------------------------------------ */
/* Public works                                                       */
/* ------------------------------------------------------------------ */

/* Public works; TIPO begins with the two-digit work type ("25 - ..."),
   UNIDADE with the two-digit unit of measure. */
CREATE TABLE CADOBRA (
  NUMERO VARCHAR(20) NOT NULL PRIMARY KEY,
  EMPRESA INTEGER,
  DATA DATE,
  DESCRICAO VARCHAR(1000),
  PRAZO INTEGER,
  DTSITU DATE,
  DATAREC DATE,
  DATAINI DATE,
  SITUACAO VARCHAR(30),
  VALOR NUMERIC(15,2),
  NUMLIC VARCHAR(40),
  JUSTIFICATIVA VARCHAR(1000),
  CONTRATO VARCHAR(20),
  LOCALIZACAO VARCHAR(200),
  CEP VARCHAR(9),
  BAIRRO VARCHAR(60),
  FUNCAO VARCHAR(30),
  TIPO VARCHAR(30),
  UNIDADE VARCHAR(20),
  QUANT NUMERIC(15,3)
);
CREATE INDEX CADOBRA_DATA ON CADOBRA (DATA);

/* Works inspectors. */
CREATE TABLE CADFISCAL (
  CODIGO INTEGER NOT NULL PRIMARY KEY,
  NOME VARCHAR(100),
  CREA VARCHAR(20),
  CPF VARCHAR(14)
);

/* Inspectors assigned to a work. */
CREATE TABLE CADOBRAFISCAL (
  NUMOBRA VARCHAR(20) NOT NULL,
  NUMFISCAL INTEGER NOT NULL,
  DTINI DATE,
  DTFIM DATE,
  PRIMARY KEY (NUMOBRA, NUMFISCAL)
);

/* Measurements of a work. */
CREATE TABLE CADOBRAMEDICAO (
  NUMOBRA VARCHAR(20) NOT NULL,
  NUMMED INTEGER NOT NULL,
  DTINI DATE,
  DTFIM DATE,
  DTMED DATE,
  VALOR NUMERIC(15,2),
  NOTA VARCHAR(20),
  DTNOTA DATE,
  NUMFISCAL1 INTEGER,
  NUMFISCAL2 INTEGER,
  CPF VARCHAR(14),
  NOME VARCHAR(100),
  PRIMARY KEY (NUMOBRA, NUMMED)
);

/* ------------------------------------------------------------------ */
/* Stock room                                                         */
/* ------------------------------------------------------------------ */

/* Destinations (control units) that receive goods from the stock room.
   Stand-in's own table, as ESTMOV: what the stock balance procedures read. */
CREATE TABLE CADDESTINO (
  DESTINO VARCHAR(9) NOT NULL PRIMARY KEY,
  NOME VARCHAR(255)
);

/* Stock movements: TIPO 'E' entry, 'S' exit; an exit names the destination
   that received the goods. */
CREATE TABLE ESTMOV (
  CADPRO VARCHAR(11) NOT NULL,
  DATA DATE NOT NULL,
  TIPO VARCHAR(1) NOT NULL,
  DESTINO VARCHAR(9),
  QUANT NUMERIC(15,3) NOT NULL,
  VALOR NUMERIC(15,2) NOT NULL
);
CREATE INDEX ESTMOV_CADPRO ON ESTMOV (CADPRO, DATA);
CREATE INDEX ESTMOV_DESTINO ON ESTMOV (DESTINO);

/* ------------------------------------------------------------------ */
/* Fixed assets                                                       */
/* ------------------------------------------------------------------ */

/* Destinations (organs) of the control units. */
CREATE TABLE PT_CADPATD (
  CODIGO_DES INTEGER NOT NULL PRIMARY KEY,
  NAUNI_DES VARCHAR(100)
);

/* Control units (sectors) holding assets, with their entity. */
CREATE TABLE PT_CADPATS (
  CODIGO_SET INTEGER NOT NULL PRIMARY KEY,
  NOSET_SET VARCHAR(100),
  EMPRESA_SET INTEGER,
  CODIGO_DES_SET INTEGER
);

/* Kinds of asset movement: 'A' addition, 'B' write-off, 'R' transfer. */
CREATE TABLE PT_TIPOMOV (
  CODIGO_TMV VARCHAR(1) NOT NULL PRIMARY KEY,
  DESCRICAO_TMV VARCHAR(50)
);

/* Asset register. */
CREATE TABLE PT_CADPAT (
  CODIGO_PAT INTEGER NOT NULL PRIMARY KEY,
  DISCR_PAT VARCHAR(255),
  BALCO_PAT VARCHAR(6),
  CODIGO_GRU_PAT INTEGER,
  CHAPA_PAT VARCHAR(6),
  QUAN_PAT NUMERIC(15,3),
  OBS_PAT VARCHAR(1000),
  CODIGO_SET_ATU_PAT INTEGER
);

/* Asset movements; a write-off carries a negative VALOR_MOV, so the sum of
   an asset's movements is its value. */
CREATE TABLE PT_MOVBEM (
  CODIGO_MOV INTEGER NOT NULL PRIMARY KEY,
  CODIGO_PAT_MOV INTEGER NOT NULL,
  CODIGO_SET_MOV INTEGER,
  BALCO_MOV VARCHAR(6),
  TIPO_MOV VARCHAR(1) NOT NULL,
  DATA_MOV DATE NOT NULL,
  DOCUMENTO_MOV VARCHAR(30),
  HISTORICO_MOV VARCHAR(1000),
  VALOR_MOV NUMERIC(15,2) NOT NULL
);
CREATE INDEX PT_MOVBEM_BEM ON PT_MOVBEM (CODIGO_PAT_MOV, DATA_MOV);
CREATE INDEX PT_MOVBEM_CONTA ON PT_MOVBEM (BALCO_MOV, DATA_MOV);
CREATE INDEX PT_MOVBEM_DATA ON PT_MOVBEM (DATA_MOV);

/* ------------------------------------------------------------------ */
/* Selectable procedures                                              */
/* ------------------------------------------------------------------ */

SET TERM ^ ;

/* Budgetary revenue collected per revenue sheet in a period (refunds
   negative); extra-budgetary entries such as retentions are left out. */
CREATE PROCEDURE RECEITA_NIVEL (DTINI DATE, DTFIM DATE)
RETURNS (FICHA INTEGER, MES NUMERIC(15,2))
AS
BEGIN
  FOR SELECT R.FICHA, SUM(R.VAREC)
      FROM RECEIT R
      INNER JOIN RECDIS D ON D.FICHA = R.FICHA
      WHERE R.DTLAN BETWEEN :DTINI AND :DTFIM AND D.EXTRA = 'N'
      GROUP BY R.FICHA
      INTO :FICHA, :MES
  DO
    SUSPEND;
END^

/* Bank reconciliation of every financial account at a date. GRUPO:
   0 book balance (SALDO), 1 cheques not presented, 2 deposits not
   credited, 3 bank debits not booked, 4 bank credits not booked.
   ORIGEM_LANCAMENTO 'O' for book entries (ORDCAI), 'B' for bank statement
   entries (ORDCAIBANCO), dated by their match with the statement. Item rows
   carry their amount in SALDO too. */
CREATE PROCEDURE CONCILIA (DATA DATE)
RETURNS (CONTA VARCHAR(12), GRUPO SMALLINT, NOME VARCHAR(50), DTLAN DATE,
         CHEQN VARCHAR(6), CREDI NUMERIC(15,2), DEBIT NUMERIC(15,2),
         SALDO NUMERIC(15,2), ORIGEM_LANCAMENTO VARCHAR(1))
AS
BEGIN
  FOR SELECT C.CONTA FROM DESCON C INTO :CONTA
  DO
  BEGIN
    GRUPO = 0;
    NOME = 'SALDO CONTABIL';
    DTLAN = :DATA;
    CHEQN = NULL;
    ORIGEM_LANCAMENTO = 'O';
    SELECT COALESCE(SUM(O.CREDI), 0), COALESCE(SUM(O.DEBIT), 0)
      FROM ORDCAI O
      WHERE O.CONTA = :CONTA AND O.DTLAN <= :DATA
      INTO :CREDI, :DEBIT;
    SALDO = CREDI - DEBIT;
    SUSPEND;

    FOR SELECT IIF(O.DEBIT <> 0, 1, 2), O.NOME, O.DTLAN, O.CHEQN, O.CREDI, O.DEBIT,
               O.CREDI - O.DEBIT
        FROM ORDCAI O
        WHERE O.CONTA = :CONTA AND O.DTLAN <= :DATA
          AND (O.DTCONCILIA IS NULL OR O.DTCONCILIA > :DATA)
        INTO :GRUPO, :NOME, :DTLAN, :CHEQN, :CREDI, :DEBIT, :SALDO
    DO
      SUSPEND;

    ORIGEM_LANCAMENTO = 'B';
    FOR SELECT IIF(B.DEBIT <> 0, 3, 4), B.NOME, B.DTCONCILIA, B.CHEQN, B.CREDI, B.DEBIT,
               B.CREDI - B.DEBIT
        FROM ORDCAIBANCO B
        WHERE B.CONTA = :CONTA AND B.DTCONCILIA <= :DATA
          AND (B.DTCONTABILIZADO IS NULL OR B.DTCONTABILIZADO > :DATA)
        INTO :GRUPO, :NOME, :DTLAN, :CHEQN, :CREDI, :DEBIT, :SALDO
    DO
      SUSPEND;
  END
END^

/* Payments of a period, one row per commitment and payment order. */
CREATE PROCEDURE VIEWVAPAG_ORDPG (DTINI DATE, DTFIM DATE)
RETURNS (PKEMP INTEGER, NEMPG INTEGER, FICHA INTEGER, CODIF INTEGER,
         ORDPG INTEGER, DTPAG DATE, VAPAG NUMERIC(15,2))
AS
BEGIN
  FOR SELECT S.PKEMP, D.NEMPG, D.FICHA, D.CODIF, S.ORDPG, S.DTPAG, SUM(S.VAPAG)
      FROM DESSUB S
      INNER JOIN DESPES D ON D.PKEMP = S.PKEMP
      WHERE S.DTPAG BETWEEN :DTINI AND :DTFIM
      GROUP BY S.PKEMP, D.NEMPG, D.FICHA, D.CODIF, S.ORDPG, S.DTPAG
      INTO :PKEMP, :NEMPG, :FICHA, :CODIF, :ORDPG, :DTPAG, :VAPAG
  DO
    SUSPEND;
END^

/* Bank statement entries of one account matched with the statement in a
   period. */
CREATE PROCEDURE PROCEDURE_ORDCAIBANCO (PCONTA VARCHAR(12), DTINI DATE, DTFIM DATE)
RETURNS (NLANC INTEGER, CONTA VARCHAR(12), DTCONTABILIZADO DATE,
         CHEQN VARCHAR(6), NOME VARCHAR(50), CREDI NUMERIC(15,2),
         DEBIT NUMERIC(15,2), DTCONCILIA DATE)
AS
BEGIN
  FOR SELECT B.NLANC, B.CONTA, B.DTCONTABILIZADO, B.CHEQN, B.NOME,
             B.CREDI, B.DEBIT, B.DTCONCILIA
      FROM ORDCAIBANCO B
      WHERE B.CONTA = :PCONTA AND B.DTCONCILIA BETWEEN :DTINI AND :DTFIM
      INTO :NLANC, :CONTA, :DTCONTABILIZADO, :CHEQN, :NOME,
           :CREDI, :DEBIT, :DTCONCILIA
  DO
    SUSPEND;
END^

/* Stock balance per item: quantities and values before the period, its
   entries and exits, and the balance at its end. CLASSE is a LIKE mask
   over the item code ('___.___.___' or '%' for every item). */
CREATE PROCEDURE BALANCETE_COMPRAS (DTINI DATE, DTFIM DATE, CLASSE VARCHAR(11))
RETURNS (GRUPO VARCHAR(3), NOME_GRUPO VARCHAR(100), SUBGRUPO VARCHAR(3),
         NOME_SUBGRUPO VARCHAR(100), PRODUTO VARCHAR(11), DESCRICAO VARCHAR(100),
         UNIDADE VARCHAR(6), DESCRICAO_DETALHADA VARCHAR(500),
         SALDO_ANTERIOR NUMERIC(15,3), ENTRADA NUMERIC(15,3), SAIDA NUMERIC(15,3),
         SALDO_ATUAL NUMERIC(15,3), VALOR_ANTERIOR NUMERIC(15,2),
         VALOR_ENTRADA NUMERIC(15,2), VALOR_SAIDA NUMERIC(15,2),
         VALOR_ATUAL NUMERIC(15,2), PRECO_MEDIO NUMERIC(15,4))
AS
BEGIN
  FOR SELECT E.GRUPO, G.NOME, E.SUBGRUPO, S.NOME, E.CADPRO, E.DISC1, E.UNID1, E.DISC2,
        COALESCE(SUM(IIF(M.DATA < :DTINI, IIF(M.TIPO = 'E', M.QUANT, -M.QUANT), 0)), 0),
        COALESCE(SUM(IIF(M.DATA >= :DTINI AND M.TIPO = 'E', M.QUANT, 0)), 0),
        COALESCE(SUM(IIF(M.DATA >= :DTINI AND M.TIPO = 'S', M.QUANT, 0)), 0),
        COALESCE(SUM(IIF(M.DATA < :DTINI, IIF(M.TIPO = 'E', M.VALOR, -M.VALOR), 0)), 0),
        COALESCE(SUM(IIF(M.DATA >= :DTINI AND M.TIPO = 'E', M.VALOR, 0)), 0),
        COALESCE(SUM(IIF(M.DATA >= :DTINI AND M.TIPO = 'S', M.VALOR, 0)), 0)
      FROM CADEST E
      INNER JOIN ESTMOV M ON M.CADPRO = E.CADPRO AND M.DATA <= :DTFIM
      LEFT JOIN CADGRUPO G ON G.GRUPO = E.GRUPO
      LEFT JOIN CADSUBGRUPO S ON S.GRUPO = E.GRUPO AND S.SUBGRUPO = E.SUBGRUPO
      WHERE E.CADPRO LIKE :CLASSE
      GROUP BY E.GRUPO, G.NOME, E.SUBGRUPO, S.NOME, E.CADPRO, E.DISC1, E.UNID1, E.DISC2
      INTO :GRUPO, :NOME_GRUPO, :SUBGRUPO, :NOME_SUBGRUPO, :PRODUTO, :DESCRICAO,
           :UNIDADE, :DESCRICAO_DETALHADA, :SALDO_ANTERIOR, :ENTRADA, :SAIDA,
           :VALOR_ANTERIOR, :VALOR_ENTRADA, :VALOR_SAIDA
  DO
  BEGIN
    SALDO_ATUAL = SALDO_ANTERIOR + ENTRADA - SAIDA;
    VALOR_ATUAL = VALOR_ANTERIOR + VALOR_ENTRADA - VALOR_SAIDA;
    PRECO_MEDIO = IIF(SALDO_ATUAL <> 0, VALOR_ATUAL / SALDO_ATUAL, 0);
    SUSPEND;
  END
END^

/* The same balance per destination: what each destination received from
   the stock room (entries) and gave back (exits), by its code mask. */
CREATE PROCEDURE BALANCETE_COMPRAS_DESTINO (DTINI DATE, DTFIM DATE, CLASSE VARCHAR(11),
                                            MASCARA_DESTINO VARCHAR(9))
RETURNS (DESTINO VARCHAR(9), DESCDESTINO VARCHAR(255),
         GRUPO VARCHAR(3), NOME_GRUPO VARCHAR(100), SUBGRUPO VARCHAR(3),
         NOME_SUBGRUPO VARCHAR(100), PRODUTO VARCHAR(11), DESCRICAO VARCHAR(100),
         UNIDADE VARCHAR(6), DESCRICAO_DETALHADA VARCHAR(500),
         SALDO_ANTERIOR NUMERIC(15,3), ENTRADA NUMERIC(15,3), SAIDA NUMERIC(15,3),
         SALDO_ATUAL NUMERIC(15,3), VALOR_ANTERIOR NUMERIC(15,2),
         VALOR_ENTRADA NUMERIC(15,2), VALOR_SAIDA NUMERIC(15,2),
         VALOR_ATUAL NUMERIC(15,2), PRECO_MEDIO NUMERIC(15,4))
AS
BEGIN
  FOR SELECT M.DESTINO, D.NOME, E.GRUPO, G.NOME, E.SUBGRUPO, S.NOME, E.CADPRO, E.DISC1,
        E.UNID1, E.DISC2,
        COALESCE(SUM(IIF(M.DATA < :DTINI, IIF(M.TIPO = 'S', M.QUANT, -M.QUANT), 0)), 0),
        COALESCE(SUM(IIF(M.DATA >= :DTINI AND M.TIPO = 'S', M.QUANT, 0)), 0),
        COALESCE(SUM(IIF(M.DATA >= :DTINI AND M.TIPO = 'E', M.QUANT, 0)), 0),
        COALESCE(SUM(IIF(M.DATA < :DTINI, IIF(M.TIPO = 'S', M.VALOR, -M.VALOR), 0)), 0),
        COALESCE(SUM(IIF(M.DATA >= :DTINI AND M.TIPO = 'S', M.VALOR, 0)), 0),
        COALESCE(SUM(IIF(M.DATA >= :DTINI AND M.TIPO = 'E', M.VALOR, 0)), 0)
      FROM CADEST E
      INNER JOIN ESTMOV M ON M.CADPRO = E.CADPRO AND M.DATA <= :DTFIM
      INNER JOIN CADDESTINO D ON D.DESTINO = M.DESTINO
      LEFT JOIN CADGRUPO G ON G.GRUPO = E.GRUPO
      LEFT JOIN CADSUBGRUPO S ON S.GRUPO = E.GRUPO AND S.SUBGRUPO = E.SUBGRUPO
      WHERE E.CADPRO LIKE :CLASSE AND M.DESTINO LIKE :MASCARA_DESTINO
      GROUP BY M.DESTINO, D.NOME, E.GRUPO, G.NOME, E.SUBGRUPO, S.NOME, E.CADPRO, E.DISC1,
        E.UNID1, E.DISC2
      INTO :DESTINO, :DESCDESTINO, :GRUPO, :NOME_GRUPO, :SUBGRUPO, :NOME_SUBGRUPO,
           :PRODUTO, :DESCRICAO, :UNIDADE, :DESCRICAO_DETALHADA, :SALDO_ANTERIOR,
           :ENTRADA, :SAIDA, :VALOR_ANTERIOR, :VALOR_ENTRADA, :VALOR_SAIDA
  DO
  BEGIN
    SALDO_ATUAL = SALDO_ANTERIOR + ENTRADA - SAIDA;
    VALOR_ATUAL = VALOR_ANTERIOR + VALOR_ENTRADA - VALOR_SAIDA;
    PRECO_MEDIO = IIF(SALDO_ATUAL <> 0, VALOR_ATUAL / SALDO_ATUAL, 0);
    SUSPEND;
  END
END^

/* Remaining payables at a closing date, per commitment: PROCESSADO
   liquidated and not paid, NPROCESSADO committed (net of reversals) and not
   liquidated. GRUPO is the expenditure nature (first six characters of the
   classification). */
CREATE PROCEDURE CALCULA_APAGAR (DATA DATE)
RETURNS (PKEMP INTEGER, FICHA INTEGER, CODIF INTEGER, GRUPO VARCHAR(6),
         NEMPG INTEGER, PROCESSADO NUMERIC(15,2), NPROCESSADO NUMERIC(15,2))
AS
  DECLARE VARIABLE EMPENHADO NUMERIC(15,2);
  DECLARE VARIABLE LIQUIDADO NUMERIC(15,2);
  DECLARE VARIABLE PAGO NUMERIC(15,2);
BEGIN
  FOR SELECT D.PKEMP, D.FICHA, D.CODIF, SUBSTRING(D.CATEC FROM 1 FOR 6), D.NEMPG,
             D.VADEM + COALESCE((SELECT SUM(R.VADEM) FROM DESPES R
                                 WHERE R.PKEMPA = D.PKEMP AND R.DATAE <= :DATA), 0)
      FROM DESPES D
      WHERE D.VADEM > 0 AND D.DATAE <= :DATA
      INTO :PKEMP, :FICHA, :CODIF, :GRUPO, :NEMPG, :EMPENHADO
  DO
  BEGIN
    SELECT COALESCE(SUM(L.VALIQ), 0) FROM DESLIQ L
      WHERE L.PKEMP = :PKEMP AND L.DTLIQ <= :DATA
      INTO :LIQUIDADO;
    SELECT COALESCE(SUM(S.VAPAG), 0) FROM DESSUB S
      WHERE S.PKEMP = :PKEMP AND S.DTPAG <= :DATA
      INTO :PAGO;
    PROCESSADO = LIQUIDADO - PAGO;
    NPROCESSADO = EMPENHADO - LIQUIDADO;
    IF (PROCESSADO <> 0 OR NPROCESSADO <> 0) THEN
      SUSPEND;
  END
END^

SET TERM ; ^
