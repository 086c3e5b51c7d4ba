# bash completion for vle: commands, options, option values, and the units
# of the value being typed (after its number: "101.3" offers "101.3kPa",
# "101.3atm", ...). Installed as share/bash-completion/completions/vle.

# The commands and, for each, its options and the quantities of its values.
_vle_commands="equilibrium bubble dew boiling azeotrope convert alcoholometer dilute column diagram still proof gauge blend help"

_vle_options() {
    local units="--temperature-unit --pressure-unit"
    local queries="$units --strength-unit"
    case $1 in
        equilibrium) echo "--format --data --altitude --enthalpy $queries --help" ;;
        bubble | dew) echo "--format --data --altitude --temperature --enthalpy $queries --help" ;;
        boiling | azeotrope) echo "--format --data --altitude --temperature $queries --help" ;;
        convert) echo "--format --to $queries --help" ;;
        dilute) echo "--format --temperature $queries --help" ;;
        column) echo "--format --data --plot --pressure --altitude $units --strength-unit --q --reflux --reflux-factor --efficiency --stages --feed-stage --distillate-rate --feed-rate --feed-temperature --method --help" ;;
        diagram) echo "--format --data --plot --altitude --enthalpy --basis $units --strength-unit --help" ;;
        still) echo "--format --pressure --altitude $units --strength-unit --data --stages --reflux --efficiency --until --step --jars --volume-unit --plot --power --heat-loss --charge-temperature --distillate-temperature --coolant-rise --help" ;;
        proof) echo "--format --strength-unit --method --hydrometer-correction --thermometer-correction --help" ;;
        gauge) echo "--format --strength-unit --method --reading --reading-temperature --hydrometer-correction --thermometer-correction --to-proof --obscuration --help" ;;
        blend) echo "--format --strength-unit --help" ;;
        help) echo "--help" ;;
        *) echo "--format $queries --help" ;;
    esac
}

_vle_quantities() {
    case $1 in
        equilibrium) echo "temperature pressure" ;;
        bubble | dew) echo "composition pressure" ;;
        alcoholometer) echo "strength temperature" ;;
        dilute) echo "strength strength volume" ;;
        boiling | azeotrope | diagram) echo "pressure" ;;
        column) echo "composition composition composition" ;;
        convert) echo "composition" ;;
        still) echo "amount composition" ;;
        proof) echo "proof temperature" ;;
        gauge) echo "quantity proof temperature" ;;
        # A lot's temperature may be left out: any value's units, after the first.
        blend) echo "quantity lot lot lot lot lot" ;;
    esac
}

_vle_units() {
    case $1 in
        power) echo "kW W" ;;
        rise) echo "K F" ;;
        temperature) echo "C °C K F °F" ;;
        pressure) echo "kPa Pa hPa mbar bar atm mmHg torr psi inHg" ;;
        composition) echo "mol% mass% wt% %vol vol% abv proof" ;;
        strength) echo "%vol vol% abv % mass% wt% mol% proof" ;;
        altitude) echo "m ft" ;;
        volume) echo "L mL gal" ;;
        amount) echo "L mL hL gal kg mol" ;;
        rate) echo "mol/s mol/min mol/h kmol/h kg/s kg/min kg/h t/h L/s L/min L/h mL/min gal/min gal/h" ;;
        proof) echo "proof" ;;
        quantity) echo "gal L mL hL lb kg" ;;
        lot) echo "gal L mL hL lb kg proof F °F C °C K" ;;
    esac
}

_vle() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    case $prev in
        --format) COMPREPLY=($(compgen -W "text csv json raw" -- "$cur")); return ;;
        --data)
            case ${COMP_WORDS[1]} in
                equilibrium) COMPREPLY=($(compgen -W "reference fine compact liquid liquid-compact model" -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W "reference fine" -- "$cur")) ;;
            esac
            return ;;
        --plot) COMPREPLY=($(compgen -f -X '!*.svg' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --pressure | --feed-rate | --feed-temperature | --power | --heat-loss | \
            --charge-temperature | --distillate-temperature | --coolant-rise)
            local of=pressure
            [[ $prev == --feed-rate ]] && of=rate
            [[ $prev == --feed-temperature || $prev == --charge-temperature || \
                $prev == --distillate-temperature ]] && of=temperature
            [[ $prev == --power || $prev == --heat-loss ]] && of=power
            [[ $prev == --coolant-rise ]] && of=rise
            if [[ $cur =~ ^([-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?)(.*)$ ]]; then
                local number=${BASH_REMATCH[1]} typed=${BASH_REMATCH[4]} unit
                for unit in $(_vle_units $of); do
                    [[ ${unit,,} == "${typed,,}"* ]] && COMPREPLY+=("$number$unit")
                done
            fi
            return ;;
        --q | --reflux | --reflux-factor | --efficiency | --stages | --feed-stage | --distillate-rate) return ;;
        --to) COMPREPLY=($(compgen -W "mol mass vol proof" -- "$cur")); return ;;
        --basis) COMPREPLY=($(compgen -W "mol mass" -- "$cur")); return ;;
        --method)
            case ${COMP_WORDS[1]} in
                column) COMPREPLY=($(compgen -W "mccabe-thiele enthalpy" -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W "table formula" -- "$cur")) ;;
            esac
            return ;;
        --strength-unit)
            case ${COMP_WORDS[1]} in
                proof | gauge | blend) COMPREPLY=($(compgen -W "proof vol mass" -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W "proof mol mass vol" -- "$cur")) ;;
            esac
            return ;;
        --temperature-unit) COMPREPLY=($(compgen -W "C F K" -- "$cur")); return ;;
        --pressure-unit) COMPREPLY=($(compgen -W "$(_vle_units pressure)" -- "$cur")); return ;;
        --until) COMPREPLY=($(compgen -W "pot= distillate= collected= temperature= head= time=" -- "$cur")); return ;;
        --volume-unit) COMPREPLY=($(compgen -W "L mL hL gal" -- "$cur")); return ;;
        --step | --jars) return ;;
    esac
    # The command, and how many values stand before the word being typed.
    local command="" values=0 i word
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            --power | --heat-loss | --charge-temperature | --distillate-temperature | --coolant-rise) ((i++)) ;;
            --format | --data | --to | --temperature-unit | --pressure-unit | --altitude | --temperature | --plot | \
                --pressure | --q | --reflux | --reflux-factor | --efficiency | --stages | \
                --feed-stage | --distillate-rate | --feed-rate | --feed-temperature | --until | --step | \
                --jars | --volume-unit | --method | --strength-unit | --reading | --reading-temperature | \
                --hydrometer-correction | --thermometer-correction | --to-proof | --basis | --obscuration) ((i++)) ;;
            -*) ;;
            *) if [[ -z $command ]]; then command=$word; else ((values++)); fi ;;
        esac
    done
    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$_vle_commands --help --version" -- "$cur"))
        return
    fi
    if [[ $command == help ]]; then
        ((values == 0)) && COMPREPLY=($(compgen -W "$_vle_commands" -- "$cur"))
        return
    fi
    if [[ $cur == -* && ! $cur =~ ^-[0-9.] ]]; then
        COMPREPLY=($(compgen -W "$(_vle_options "$command")" -- "$cur"))
        return
    fi
    # A number typed: its units, for the quantity at this position.
    local quantities=($(_vle_quantities "$command"))
    local quantity=${quantities[values]:-}
    [[ $prev == --altitude ]] && quantity=altitude
    [[ $prev == --temperature ]] && quantity=temperature
    [[ $prev == --reading-temperature || $prev == --thermometer-correction ]] && quantity=temperature
    [[ $prev == --reading || $prev == --to-proof || $prev == --hydrometer-correction ]] && quantity=proof
    if [[ -n $quantity && $cur =~ ^([-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?)(.*)$ ]]; then
        local number=${BASH_REMATCH[1]} typed=${BASH_REMATCH[4]} unit
        for unit in $(_vle_units "$quantity"); do
            [[ ${unit,,} == "${typed,,}"* ]] && COMPREPLY+=("$number$unit")
        done
    fi
}

complete -F _vle vle
