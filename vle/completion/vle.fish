# fish completion for vle: commands, options and their values, and units.
# Installed as share/fish/vendor_completions.d/vle.fish.

set -l vle_commands equilibrium bubble dew boiling azeotrope convert alcoholometer dilute column diagram still proof gauge blend help
complete -c vle -f
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -l help -d 'the help of vle'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -l version -d 'version and data sets'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a equilibrium -d 'liquid and vapour that boil at T and P'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a bubble -d 'bubble point of a liquid'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a dew -d 'dew point of a vapour'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a boiling -d 'boiling points of water and ethanol'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a azeotrope -d 'the azeotrope at a pressure'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a convert -d 'a composition on another scale'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a alcoholometer -d 'real strength of a reading'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a dilute -d 'water to add to a spirit'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a column -d 'a distillation column: reflux, stages'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a diagram -d 'T-x-y and x-y diagrams at a pressure'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a still -d 'a batch distillation from charge to cut'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a proof -d 'true proof of a US hydrometer reading'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a gauge -d 'wine and proof gallons; proofing down'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a blend -d 'two lots of spirits mixed'
complete -c vle -n "not __fish_seen_subcommand_from $vle_commands" -a help -d 'what a command answers'
complete -c vle -n "__fish_seen_subcommand_from help" -a "$vle_commands"
complete -c vle -n "__fish_seen_subcommand_from equilibrium bubble dew boiling azeotrope convert alcoholometer dilute column diagram still proof gauge blend" -l help -d 'the help of the command'
complete -c vle -n "__fish_seen_subcommand_from equilibrium bubble dew boiling azeotrope convert alcoholometer dilute column diagram still proof gauge blend" -l format -x -a 'text csv json raw' -d 'output format'
complete -c vle -n "__fish_seen_subcommand_from equilibrium" -l data -x -a 'reference fine compact liquid liquid-compact model' -d 'the data that answers'
complete -c vle -n "__fish_seen_subcommand_from bubble dew boiling azeotrope" -l data -x -a 'reference fine' -d 'the data that answers'
complete -c vle -n "__fish_seen_subcommand_from convert" -l to -x -a 'mol mass vol proof' -d 'the scale to convert to'
complete -c vle -n "__fish_seen_subcommand_from column diagram" -l data -x -a 'reference fine' -d 'the equilibrium to step on'
complete -c vle -n "__fish_seen_subcommand_from column diagram still" -l plot -r -F -d 'draw the diagram into an SVG file'
complete -c vle -n "__fish_seen_subcommand_from column" -l pressure -x -a "(__vle_units kPa Pa hPa mbar bar atm mmHg torr psi inHg)" -d 'the pressure'
complete -c vle -n "__fish_seen_subcommand_from column" -l q -x -d 'feed condition: 1 liquid, 0 vapour'
complete -c vle -n "__fish_seen_subcommand_from column" -l reflux -x -d 'reflux ratio L/D'
complete -c vle -n "__fish_seen_subcommand_from column" -l reflux-factor -x -d 'reflux as a multiple of the minimum'
complete -c vle -n "__fish_seen_subcommand_from column" -l efficiency -x -d 'Murphree vapour efficiency'
complete -c vle -n "__fish_seen_subcommand_from column" -l stages -x -d 'rating: stages, reboiler included'
complete -c vle -n "__fish_seen_subcommand_from column" -l feed-stage -x -d 'rating: the feed stage'
complete -c vle -n "__fish_seen_subcommand_from column" -l distillate-rate -x -d 'rating: D/F'
complete -c vle -n "__fish_seen_subcommand_from column" -l feed-rate -x -a "(__vle_units mol/s mol/min mol/h kmol/h kg/s kg/min kg/h t/h L/s L/min L/h mL/min gal/min gal/h)" -d 'the feed rate: flows and duties'
complete -c vle -n "__fish_seen_subcommand_from column" -l feed-temperature -x -a "(__vle_units C °C K F °F)" -d 'the feed temperature instead of --q'
complete -c vle -n "__fish_seen_subcommand_from column" -l method -x -a 'mccabe-thiele enthalpy' -d 'how the stages are stepped'
complete -c vle -n "__fish_seen_subcommand_from equilibrium bubble dew boiling azeotrope convert alcoholometer dilute column diagram still" -l temperature-unit -x -a 'C F K' -d 'temperatures of the answer'
complete -c vle -n "__fish_seen_subcommand_from equilibrium bubble dew boiling azeotrope convert alcoholometer dilute column diagram still" -l pressure-unit -x -a 'kPa Pa hPa mbar bar atm mmHg torr psi inHg' -d 'pressures of the answer'
complete -c vle -n "__fish_seen_subcommand_from equilibrium bubble dew boiling azeotrope column diagram still" -l altitude -x -a "(__vle_units m ft)" -d 'standard atmosphere at a height'
complete -c vle -n "__fish_seen_subcommand_from bubble dew boiling azeotrope" -l temperature -x -a "(__vle_units C °C K F °F)" -d 'ask at a temperature: the pressure is the answer'
complete -c vle -n "__fish_seen_subcommand_from equilibrium bubble dew" -l enthalpy -d 'also the enthalpies of the liquid and the vapour'
complete -c vle -n "__fish_seen_subcommand_from diagram" -l enthalpy -d 'the enthalpy-composition (H-x-y) diagram'
complete -c vle -n "__fish_seen_subcommand_from diagram" -l basis -x -a 'mol mass' -d 'with --enthalpy: mol % and kJ/mol, or mass % and kJ/kg'
complete -c vle -n "__fish_seen_subcommand_from dilute" -l temperature -x -a "(__vle_units C °C K F °F)" -d 'of the spirit and the water before mixing'
complete -c vle -n "__fish_seen_subcommand_from still" -l pressure -x -a "(__vle_units kPa Pa hPa mbar bar atm mmHg torr psi inHg)" -d 'the pressure'
complete -c vle -n "__fish_seen_subcommand_from still" -l data -x -a 'reference fine' -d 'the equilibrium data'
complete -c vle -n "__fish_seen_subcommand_from still" -l stages -x -d 'stages above the pot'
complete -c vle -n "__fish_seen_subcommand_from still" -l reflux -x -d 'the reflux ratio L/D'
complete -c vle -n "__fish_seen_subcommand_from still" -l efficiency -x -d 'Murphree vapour efficiency of the stages'
complete -c vle -n "__fish_seen_subcommand_from still" -l volume-unit -x -a 'L mL hL gal' -d 'volumes of the answer'
complete -c vle -n "__fish_seen_subcommand_from still" -l until -x -a 'pot= distillate= collected= temperature= head= time=' -d 'where the run ends'
complete -c vle -n "__fish_seen_subcommand_from still" -l step -x -d 'a row every so much collected'
complete -c vle -n "__fish_seen_subcommand_from still" -l jars -x -d 'the run cut into jars'
complete -c vle -n "__fish_seen_subcommand_from proof gauge blend" -l strength-unit -x -a 'proof vol mass' -d 'strengths also in % vol or mass %'
complete -c vle -n "__fish_seen_subcommand_from equilibrium bubble dew boiling azeotrope convert alcoholometer dilute column diagram still" -l strength-unit -x -a 'proof mol mass vol' -d 'compositions also in US proof'
complete -c vle -n "__fish_seen_subcommand_from proof gauge" -l method -x -a 'table formula' -d 'the federal tables or the density formula'
complete -c vle -n "__fish_seen_subcommand_from proof gauge" -l hydrometer-correction -x -d "the hydrometer's certificate correction"
complete -c vle -n "__fish_seen_subcommand_from proof gauge" -l thermometer-correction -x -d "the thermometer's certificate correction"
complete -c vle -n "__fish_seen_subcommand_from gauge" -l reading -x -a "(__vle_units proof)" -d 'a hydrometer reading instead of the proof'
complete -c vle -n "__fish_seen_subcommand_from gauge" -l reading-temperature -x -a "(__vle_units F °F C °C K)" -d "the reading's temperature"
complete -c vle -n "__fish_seen_subcommand_from gauge" -l to-proof -x -a "(__vle_units proof)" -d 'proof down to this'
complete -c vle -n "__fish_seen_subcommand_from gauge" -l obscuration -x -d 'degrees of proof the solids obscure, 0 to 2.4'
complete -c vle -n "__fish_seen_subcommand_from still" -l power -x -a "(__vle_units kW W)" -d 'heat into the pot: times, rates, duties'
complete -c vle -n "__fish_seen_subcommand_from still" -l heat-loss -x -a "(__vle_units kW W)" -d 'heat lost to the room'
complete -c vle -n "__fish_seen_subcommand_from still" -l charge-temperature -x -a "(__vle_units C °C K F °F)" -d 'the charge before the heat-up'
complete -c vle -n "__fish_seen_subcommand_from still" -l distillate-temperature -x -a "(__vle_units C °C K F °F)" -d 'the distillate leaving the condenser'
complete -c vle -n "__fish_seen_subcommand_from still" -l coolant-rise -x -a "(__vle_units K F)" -d 'the cooling water warming'

# Units after a number typed, those of every value the command takes.
function __vle_units
    set -l token (commandline -ct)
    string match -qr '^[-+]?[0-9.]+([eE][-+]?[0-9]+)?' -- $token; or return
    set -l number (string match -r '^[-+]?[0-9.]+([eE][-+]?[0-9]+)?' -- $token)[1]
    for unit in $argv
        echo $number$unit
    end
end
complete -c vle -n "__fish_seen_subcommand_from equilibrium" -a "(__vle_units C °C K F °F kPa Pa hPa mbar bar atm mmHg torr psi inHg)"
complete -c vle -n "__fish_seen_subcommand_from boiling azeotrope diagram" -a "(__vle_units kPa Pa hPa mbar bar atm mmHg torr psi inHg)"
complete -c vle -n "__fish_seen_subcommand_from convert bubble dew column" -a "(__vle_units mol% mass% wt% %vol vol% abv proof)"
complete -c vle -n "__fish_seen_subcommand_from bubble dew" -a "(__vle_units kPa Pa hPa mbar bar atm mmHg torr psi inHg)"
complete -c vle -n "__fish_seen_subcommand_from alcoholometer dilute" -a "(__vle_units %vol vol% abv % mass% wt% mol% proof)"
complete -c vle -n "__fish_seen_subcommand_from alcoholometer" -a "(__vle_units C °C K F °F)"
complete -c vle -n "__fish_seen_subcommand_from dilute" -a "(__vle_units L mL gal)"
complete -c vle -n "__fish_seen_subcommand_from still" -a "(__vle_units L mL hL gal kg mol abv %vol vol% mass% wt% mol% proof)"
complete -c vle -n "__fish_seen_subcommand_from proof" -a "(__vle_units proof F °F C °C K)"
complete -c vle -n "__fish_seen_subcommand_from gauge blend" -a "(__vle_units gal L mL hL lb kg proof F °F C °C K)"
