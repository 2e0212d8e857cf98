"""Trees, bushes and hedges: assets/models/nature.glb, one root node each
(Tree, TreeTall, Bush, Hedge), picked by scenes as "models/nature.glb#Tree".
A Hedge is a 2 m section: a longer hedge is a row of them."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import export, plants  # noqa: E402

export.new_scene()
for node, at in ((plants.tree('Tree'), -6), (plants.tree('TreeTall', height=6.0, crown=1.5, variant=4, leaf='grassdark'), -2),
                 (plants.bush('Bush'), 2), (plants.hedge('Hedge', length=2.0, height=1.0, depth=0.6), 6)):
    node.location.x = 0  # every model at the origin: scenes place them
export.write('nature.glb')
