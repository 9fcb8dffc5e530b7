# The commands of the README. `make` alone installs what is missing and builds every preset.
.PHONY: all deps build run test gallery bench compare fuzz format

all: deps build

deps:
	scripts/install-deps.sh

build:
	cmake --preset native-asan && cmake --build --preset native-asan
	cmake --preset windows && cmake --build --preset windows
	cmake --preset windows-i686 && cmake --build --preset windows-i686

# Starts the program of the distribution folder under Wine, beside its templates and help.
run: deps
	cmake --preset windows && cmake --build --preset windows --target dist
	scripts/wine-run.sh $(CURDIR)/build/windows/wineprefix run build/windows/dist/Tallyvane.exe

test: deps
	scripts/test-all.sh

# Builds the UI library's component tour and starts it under Wine.
gallery: deps
	cmake --preset windows && cmake --build --preset windows --target component_tour
	scripts/wine-run.sh $(CURDIR)/build/windows/wineprefix run build/windows/tests/tools/component_tour.exe

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

SALES_LIST := build/bench-data/sales-200k.xlsx
SALES_LIST_XLS := build/bench-data/sales-200k.xls
# The .xls rows again with 4,000 notes and 20 pictures, which LibreOffice writes from an .xlsx that has them.
SALES_LIST_NOTES_XLS := build/bench-data/sales-200k-notes.xls
# The same lines in the import template's columns, as a user fills it in: the import benchmark's lists; the last with
# every product name distinct, each measured whole by the column fit.
IMPORT_LISTS := build/bench-data/import-3k.xlsx build/bench-data/import-200k.xlsx \
	build/bench-data/import-200k-distinct.xlsx

$(SALES_LIST):
	dpkg -s python3-xlsxwriter >/dev/null 2>&1 || apt-get install -y --no-install-recommends python3-xlsxwriter
	mkdir -p $(dir $@)
	/usr/bin/python3 bench/sales/make_sales_list.py $@

$(SALES_LIST_XLS):
	dpkg -s python3-xlwt >/dev/null 2>&1 || apt-get install -y --no-install-recommends python3-xlwt
	mkdir -p $(dir $@)
	/usr/bin/python3 bench/sales/make_sales_list.py $@

$(SALES_LIST_NOTES_XLS):
	dpkg -s python3-xlsxwriter >/dev/null 2>&1 || apt-get install -y --no-install-recommends python3-xlsxwriter
	mkdir -p $(dir $@)
	/usr/bin/python3 bench/sales/make_sales_list.py --notes $(@:.xls=.xlsx)
	command -v soffice >/dev/null || apt-get install -y --no-install-recommends libreoffice-calc-nogui
	soffice --headless -env:UserInstallation=file://$(CURDIR)/build/bench-data/lo-profile --convert-to xls \
		--outdir $(dir $@) $(@:.xls=.xlsx)

build/bench-data/import-3k.xlsx build/bench-data/import-200k.xlsx:
	dpkg -s python3-xlsxwriter >/dev/null 2>&1 || apt-get install -y --no-install-recommends python3-xlsxwriter
	mkdir -p $(dir $@)
	/usr/bin/python3 bench/sales/make_sales_list.py --import $@ $(if $(findstring 3k,$@),3000,200000)

build/bench-data/import-200k-distinct.xlsx:
	dpkg -s python3-xlsxwriter >/dev/null 2>&1 || apt-get install -y --no-install-recommends python3-xlsxwriter
	mkdir -p $(dir $@)
	/usr/bin/python3 bench/sales/make_sales_list.py --import-distinct $@ 200000

bench: $(SALES_LIST) $(SALES_LIST_XLS) $(IMPORT_LISTS)
	cmake --preset native && cmake --build --preset native
	ctest --preset native -R read_workbook_keeps_cells
	for program in build/native/bench/*_bench; do $$program; done
	cmake --preset windows && cmake --build --preset windows --target ui_grid_view_bench ui_tab_control_bench ui_check_box_bench ui_check_list_box_bench ui_memo_bench app_import_bench app_export_bench upgrade_download_bench
	scripts/wine-run.sh $(CURDIR)/build/windows/wineprefix run build/windows/bench/ui_grid_view_bench.exe
	scripts/wine-run.sh $(CURDIR)/build/windows/wineprefix run build/windows/bench/ui_tab_control_bench.exe
	scripts/wine-run.sh $(CURDIR)/build/windows/wineprefix run build/windows/bench/ui_check_box_bench.exe
	scripts/wine-run.sh $(CURDIR)/build/windows/wineprefix run build/windows/bench/ui_check_list_box_bench.exe
	scripts/wine-run.sh $(CURDIR)/build/windows/wineprefix run build/windows/bench/ui_memo_bench.exe
	scripts/wine-run.sh $(CURDIR)/build/windows/wineprefix run build/windows/bench/app_import_bench.exe \
		$(foreach list,$(IMPORT_LISTS),Z:$(CURDIR)/$(list))
	scripts/wine-run.sh $(CURDIR)/build/windows/wineprefix run build/windows/bench/app_export_bench.exe \
		$(foreach list,$(IMPORT_LISTS),Z:$(CURDIR)/$(list))
	scripts/wine-run.sh $(CURDIR)/build/windows/wineprefix run build/windows/bench/upgrade_download_bench.exe

compare: $(SALES_LIST) $(SALES_LIST_XLS) $(SALES_LIST_NOTES_XLS)
	scripts/install-bench-peers.sh
	cmake --preset native && cmake --build --preset native --target read_workbook
	/usr/bin/python3 bench/sales/compare_readers.py $(SALES_LIST)
	/usr/bin/python3 bench/sales/compare_readers.py $(SALES_LIST_XLS)
	/usr/bin/python3 bench/sales/compare_readers.py $(SALES_LIST_NOTES_XLS)

# Each fuzz target for FUZZ_SECONDS from a new seed, which its log shows (`make fuzz FUZZ_SECONDS=60` for less).
FUZZ_SECONDS ?= 600
fuzz:
	cmake --preset fuzz && cmake --build --preset fuzz
	scripts/fuzz-smoke.sh --build build/fuzz --explore $(FUZZ_SECONDS)
