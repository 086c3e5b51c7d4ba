# vle's fish completion in a real fish: commands, option values, and the
# units after a number.   fish completion_test.fish COMPLETION_SCRIPT
source $argv[1]; or exit 1
set -l failures 0
function expect -a line expected
    set -l got (complete -C "$line" | string replace -r '\t.*' '' | sort | string join ' ')
    if test "$got" != "$expected"
        echo "completing '$line': expected '$expected', got '$got'"
        return 1
    end
end
expect 'vle eq' 'equilibrium'; or set failures (math $failures + 1)
expect 'vle help b' 'blend boiling bubble'; or set failures (math $failures + 1)
expect 'vle boiling --format ' 'csv json raw text'; or set failures (math $failures + 1)
expect 'vle equilibrium --data liq' 'liquid liquid-compact'; or set failures (math $failures + 1)
expect 'vle convert --to m' 'mass mol'; or set failures (math $failures + 1)
expect 'vle boiling 760m' '760mbar 760mmHg'; or set failures (math $failures + 1)
expect 'vle boiling --temperature-unit ' 'C F K'; or set failures (math $failures + 1)
expect 'vle boiling 29.9i' '29.9inHg'; or set failures (math $failures + 1)
expect 'vle column --data ' 'fine reference'; or set failures (math $failures + 1)
expect 'vle st' 'still'; or set failures (math $failures + 1)
expect 'vle still --until ' 'collected= distillate= head= pot= temperature= time='; or set failures (math $failures + 1)
expect 'vle still --power 3' '3W 3kW'; or set failures (math $failures + 1)
expect 'vle still --volume-unit g' 'gal'; or set failures (math $failures + 1)
expect 'vle still --eff' '--efficiency'; or set failures (math $failures + 1)
expect 'vle diagram --altitude 1600' '1600ft 1600m'; or set failures (math $failures + 1)
expect 'vle column --temperature-unit ' 'C F K'; or set failures (math $failures + 1)
expect 'vle still 25m' '25mL 25mass% 25mol 25mol%'; or set failures (math $failures + 1)
expect 'vle column --reflux-f' '--reflux-factor'; or set failures (math $failures + 1)
expect 'vle column --method ' 'enthalpy mccabe-thiele'; or set failures (math $failures + 1)
expect 'vle column --feed-rate 100km' '100kmol/h'; or set failures (math $failures + 1)
expect 'vle diagram 760m' '760mbar 760mmHg'; or set failures (math $failures + 1)
expect 'vle gau' 'gauge'; or set failures (math $failures + 1)
expect 'vle proof --method ' 'formula table'; or set failures (math $failures + 1)
expect 'vle gauge --to-' '--to-proof'; or set failures (math $failures + 1)
expect 'vle gauge --obs' '--obscuration'; or set failures (math $failures + 1)
expect 'vle column --stre' '--strength-unit'; or set failures (math $failures + 1)
expect 'vle gauge 53gal 120p' '120proof'; or set failures (math $failures + 1)
expect 'vle blend --strength-unit ' 'mass proof vol'; or set failures (math $failures + 1)
expect 'vle convert --to p' 'proof'; or set failures (math $failures + 1)
expect 'vle dilute --strength-unit p' 'proof'; or set failures (math $failures + 1)
echo "$failures failed"
test $failures -eq 0
