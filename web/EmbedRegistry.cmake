# registry.js: the core's registry of tests as a script, so that the page builds its menus
# before the core has loaded.
file(READ ${IN} registry)
file(WRITE ${OUT} "self.ZAVRILON_REGISTRY = ${registry};\n")
