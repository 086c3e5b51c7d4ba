#!/usr/bin/env bash
# vle's bash completion in a real bash: the script is sourced as
# bash-completion sources it, registers itself for vle, and the completion
# function (through compgen, as bash runs it) offers the expected words.
#   completion_test.bash COMPLETION_SCRIPT
set -u
source "$1" || { echo "sourcing $1 failed"; exit 1; }
complete -p vle | grep -q -- '-F _vle' || { echo "no completion registered for vle"; exit 1; }

failures=0
# expect "command line as typed" "expected words, sorted, space-separated"
expect() {
    local line=$1 expected=$2
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    _vle
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ')
    got=${got% }
    if [[ $got != "$expected" ]]; then
        echo "completing '$line': expected '$expected', got '$got'"
        failures=$((failures + 1))
    fi
}

expect "vle " "--help --version alcoholometer azeotrope blend boiling bubble column convert dew diagram dilute equilibrium gauge help proof still"
expect "vle eq" "equilibrium"
expect "vle a" "alcoholometer azeotrope"
expect "vle d" "dew diagram dilute"
expect "vle help " "alcoholometer azeotrope blend boiling bubble column convert dew diagram dilute equilibrium gauge help proof still"
expect "vle help b" "blend boiling bubble"
expect "vle equilibrium --" "--altitude --data --enthalpy --format --help --pressure-unit --strength-unit --temperature-unit"
expect "vle dew --e" "--enthalpy"
expect "vle convert --" "--format --help --pressure-unit --strength-unit --temperature-unit --to"
expect "vle boiling --f" "--format"
expect "vle boiling --format " "csv json raw text"
expect "vle equilibrium --data liq" "liquid liquid-compact"
expect "vle convert --to m" "mass mol"
expect "vle convert --to p" "proof"
# Units after the number being typed, for the value at that position.
expect "vle equilibrium 80" "80C 80F 80K 80°C 80°F"
expect "vle equilibrium 80C 101.3" "101.3Pa 101.3atm 101.3bar 101.3hPa 101.3inHg 101.3kPa 101.3mbar 101.3mmHg 101.3psi 101.3torr"
expect "vle equilibrium --data model 80 1a" "1atm"
expect "vle equilibrium --format raw 80 101.3 " ""
expect "vle boiling 760m" "760mbar 760mmHg"
expect "vle boiling 1e2K" "1e2kPa"
expect "vle convert --to vol 40ma" "40mass%"
expect "vle convert 40" "40%vol 40abv 40mass% 40mol% 40proof 40vol% 40wt%"
expect "vle convert 80p" "80proof"
expect "vle equilibrium -5" "-5C -5F -5K -5°C -5°F"
# The options of units and altitude, their values, and a volume to dilute.
expect "vle bubble --temperature-unit " "C F K"
expect "vle boiling --pressure-unit in" "inHg"
expect "vle boiling --altitude 1500" "1500ft 1500m"
expect "vle bubble --altitude 1500m 1" "1%vol 1abv 1mass% 1mol% 1proof 1vol% 1wt%"
expect "vle boiling 29.9i" "29.9inHg"
expect "vle dilute 96 40 5" "5L 5gal 5mL"
expect "vle dilute --t" "--temperature --temperature-unit"
expect "vle st" "still"
expect "vle still --" "--altitude --charge-temperature --coolant-rise --data --distillate-temperature --efficiency --format --heat-loss --help --jars --plot --power --pressure --pressure-unit --reflux --stages --step --strength-unit --temperature-unit --until --volume-unit"
expect "vle still --until " "collected= distillate= head= pot= temperature= time="
expect "vle still --power 3" "3W 3kW"
expect "vle still --power 3kW --coolant-rise 10" "10F 10K"
expect "vle still --charge-temperature 68" "68C 68F 68K 68°C 68°F"
expect "vle still --power 3kW --heat-loss 0.5 25" "25L 25gal 25hL 25kg 25mL 25mol"
expect "vle still --until h" "head="
expect "vle still --volume-unit " "L gal hL mL"
expect "vle still --volume-unit gal --altitude 1600" "1600ft 1600m"
expect "vle still --volume-unit gal --stages 4 25" "25L 25gal 25hL 25kg 25mL 25mol"
expect "vle still 25" "25L 25gal 25hL 25kg 25mL 25mol"
expect "vle still 25L 10a" "10abv"
expect "vle still --stages 4 --reflux 3 25L 10" "10%vol 10abv 10mass% 10mol% 10proof 10vol% 10wt%"
# vle column: its options, its data sets, compositions, the pressure's units.
expect "vle column --re" "--reflux --reflux-factor"
expect "vle column --data " "fine reference"
expect "vle column --pressure 1a" "1atm"
expect "vle column --pressure 1atm --reflux 3 12 85 1m" "1mass% 1mol%"
expect "vle column 12 85 1 --stages " ""
expect "vle column --feed-" "--feed-rate --feed-stage --feed-temperature"
expect "vle column --method " "enthalpy mccabe-thiele"
expect "vle column --feed-rate 100km" "100kmol/h"
expect "vle column --feed-rate 2k" "2kg/h 2kg/min 2kg/s 2kmol/h"
expect "vle column --feed-temperature 20" "20C 20F 20K 20°C 20°F"
expect "vle column --method enthalpy --feed-rate 1kg/s 12 85 1m" "1mass% 1mol%"
expect "vle diagram 760m" "760mbar 760mmHg"
# The unit options and --altitude on the process commands, as on the others.
expect "vle column --alt" "--altitude"
expect "vle column --temperature-unit " "C F K"
expect "vle diagram --" "--altitude --basis --data --enthalpy --format --help --plot --pressure-unit --strength-unit --temperature-unit"
expect "vle diagram --enthalpy --basis m" "mass mol"
expect "vle diagram --altitude 1600" "1600ft 1600m"
expect "vle equilibrium abc" ""
expect "vle bubble 40" "40%vol 40abv 40mass% 40mol% 40proof 40vol% 40wt%"
expect "vle dew 40mol% 1" "1Pa 1atm 1bar 1hPa 1inHg 1kPa 1mbar 1mmHg 1psi 1torr"
expect "vle alcoholometer 50 1" "1C 1F 1K 1°C 1°F"
expect "vle dilute 96 4" "4% 4%vol 4abv 4mass% 4mol% 4proof 4vol% 4wt%"

# The gauging commands: their options and values, proofs, quantities in
# gallons or pounds, temperatures.
expect "vle g" "gauge"
expect "vle proof --" "--format --help --hydrometer-correction --method --strength-unit --thermometer-correction"
expect "vle proof --method " "formula table"
expect "vle gauge --strength-unit " "mass proof vol"
expect "vle dilute --strength-unit p" "proof"
expect "vle bubble --str" "--strength-unit"
expect "vle gauge --to" "--to-proof"
expect "vle gauge --obs" "--obscuration"
expect "vle gauge --obscuration 1.8 53" "53L 53gal 53hL 53kg 53lb 53mL"
expect "vle proof 122" "122proof"
expect "vle proof 122 75" "75C 75F 75K 75°C 75°F"
expect "vle gauge 53" "53L 53gal 53hL 53kg 53lb 53mL"
expect "vle gauge 53gal 12" "12proof"
expect "vle gauge 53gal 120proof 7" "7C 7F 7K 7°C 7°F"
expect "vle gauge --reading 12" "12proof"
expect "vle gauge --reading 122 --reading-temperature 7" "7C 7F 7K 7°C 7°F"
expect "vle gauge --method formula --to-proof 80 53" "53L 53gal 53hL 53kg 53lb 53mL"
expect "vle blend 100gal 160proof 1" "1C 1F 1K 1L 1gal 1hL 1kg 1lb 1mL 1proof 1°C 1°F"

# compgen runs the function as completion does.
words=$(COMP_WORDS=(vle bo); COMP_CWORD=1; compgen -F _vle 2>/dev/null | tr '\n' ' ')
[[ $words == "boiling " ]] || { echo "compgen -F _vle gave '$words'"; failures=$((failures + 1)); }

echo "$failures failed"
exit $((failures > 0))
