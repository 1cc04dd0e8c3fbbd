# What keeps a build from scratch short on two cores: the Qt headers parsed
# once per set of modules instead of once per file, and the files of each
# library compiled a few at a time.

# GCC takes a precompiled header only where every macro it was made with is
# defined alike (the QT_<MODULE>_LIB of each Qt module, QT_TESTCASE_SOURCEDIR
# of each test folder) and the code options are the same. So each header set
# is made by the target with the fewest modules that needs it, a library for
# the libraries and a program for the programs and the tests, and reused by
# the targets that link at least those modules. QTest stays out: its macros
# differ from one test folder to the next. A target that cannot reuse one says
# so with a -Winvalid-pch warning and compiles the headers itself.
set(sigfis_core_headers
  <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QString>
  <QStringList> <QVariant> <algorithm> <functional> <memory> <optional> <vector>)
set(sigfis_sql_headers ${sigfis_core_headers} <QSqlDatabase> <QSqlError> <QSqlQuery> <QSqlRecord>)
set(sigfis_widget_headers ${sigfis_sql_headers}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QHBoxLayout> <QHeaderView> <QLabel> <QLineEdit>
  <QPushButton> <QTableView> <QVBoxLayout> <QWidget>)

function(sigfis_share_headers owner)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USED_BY")
  target_precompile_headers(${owner} PRIVATE ${arg_HEADERS})
  foreach(target IN LISTS arg_USED_BY)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endforeach()
endfunction()

get_property(sigfis_tests GLOBAL PROPERTY SIGFIS_TESTS)
get_property(sigfis_widget_tests GLOBAL PROPERTY SIGFIS_WIDGET_TESTS)

# Libraries.
sigfis_share_headers(sigfis_format HEADERS ${sigfis_core_headers}
  USED_BY sigfis_report sigfis_widgets sigfis_report_ui)
sigfis_share_headers(sigfis_shell HEADERS ${sigfis_sql_headers}
  USED_BY sigfis_relationships sigfis_registries sigfis_generation sigfis_files sigfis_annexes sigfis_demo
    sigfis_annex_command_line sigfis_bench_parts sigfis_test_support sigfis_annex_fixtures)
sigfis_share_headers(sigfis_shell_ui HEADERS ${sigfis_widget_headers}
  USED_BY sigfis_relationships_ui sigfis_registries_ui sigfis_generation_ui sigfis_annexes_ui
    sigfis_window_test_support)
# Programs and tests.
sigfis_share_headers(sigfis-demo HEADERS ${sigfis_sql_headers}
  USED_BY sigfis-gerar sigfis-bench sigfis-relacionamentos sigfis-anexo sigfis-bench-anexo ${sigfis_tests})
sigfis_share_headers(sigfis-tce HEADERS ${sigfis_widget_headers} USED_BY ${sigfis_widget_tests})
# A test's own file includes its moc output, which leaves the target's moc
# unit empty: reading a precompiled header there is all its cost.
foreach(test IN LISTS sigfis_tests sigfis_widget_tests)
  get_target_property(folder ${test} BINARY_DIR)
  set_source_files_properties(${folder}/${test}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${test}
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endforeach()

# Debug information nearly doubles the time to compile a test program and
# makes its link slower; the programs and libraries keep theirs. A precompiled
# header made with -g serves a compilation without it.
option(SIGFIS_TEST_DEBUG_INFO "Compile the test programs with debug information" OFF)
if(NOT SIGFIS_TEST_DEBUG_INFO)
  foreach(target IN LISTS sigfis_tests sigfis_widget_tests ITEMS sigfis_test_support sigfis_window_test_support
      sigfis_annex_fixtures)
    target_compile_options(${target} PRIVATE -g0)
  endforeach()
endif()

# Each library's files compiled eight to a unit: the headers they share and
# the Qt templates they instantiate are compiled once per unit. A unit is one
# file to the compiler, so two files of a library that each keep a helper of
# the same name in an anonymous namespace cannot share one: the second of
# each such pair compiles alone.
foreach(file IN ITEMS
    annexes/bank_reconciliation_report.cpp # kBalance, as asset_movement_report.cpp
    annexes/payment_list_layout.cpp        # kHeadingHeight, as budget_credits_report.cpp
    generation/run_context.cpp             # keyOf, as error_log.cpp
    relationships/relationship_edit_buffer.cpp # shown, as relation_copy.cpp
    relationships/ui/tfplano_contas.cpp    # hintLabel, as relationship_window.cpp
    shell/write_transaction.cpp            # parameterText, as firebird_result.cpp
    widgets/file_dialogs.cpp)              # hook, as message_box.cpp
  get_filename_component(folder ${file} DIRECTORY)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/src/${file} DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()
foreach(library IN ITEMS sigfis_format sigfis_report sigfis_shell sigfis_relationships sigfis_registries
    sigfis_generation sigfis_files sigfis_annexes sigfis_demo sigfis_widgets sigfis_shell_ui
    sigfis_registries_ui sigfis_relationships_ui sigfis_generation_ui sigfis_annexes_ui sigfis_bench_parts
    sigfis_test_support)
  set_target_properties(${library} PROPERTIES UNITY_BUILD ON)
endforeach()
